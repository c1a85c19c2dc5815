/*
 * Reads and writes four KHR extensions as a registry of plain functions. Each reader first checks
 * its JSON through SchemaValidator, then fills a new extension object through DocumentBuilder.
 * Each writer does the reverse: it casts the extension to its class, leaves out members that equal
 * the defaults and builds a JSON object in the caller's allocator. The two functions at the end
 * register these handlers by extension name and parent type. The registry is also passed into the
 * handlers, so that extensions nested in a texture reference go through it too.
 */
#include <gltfkit/KHRExtensions.hxx>

#include "DocumentBuilder.hxx"
#include "JsonText.hxx"
#include "SchemaValidator.hxx"

#include <gltfkit/Document.hxx>
#include <gltfkit/GLTFException.hxx>
#include <gltfkit/Material.hxx>
#include <gltfkit/MeshPrimitive.hxx>

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace Microsoft { namespace glTF { namespace KHR {

namespace {

using Value = JsonValue;
using Allocator = ExtensionSerializer::Allocator;
using V = SchemaValidator;
using B = DocumentBuilder;

constexpr size_t Vector2Items = 2;
constexpr size_t Color3Items = 3;
constexpr size_t Color4Items = 4;

// ---- reading

std::unique_ptr<Extension> ReadDraco(const Value& value, const std::string& path, const ExtensionDeserializer&)
{
    const JsonLocation where(path);
    V::CheckProperty(value, where);
    // The checks come before the reads, so bufferView is known to be present and a valid id when
    // ReadId fetches it below.
    V::Id(value, "bufferView", where, true);
    const Value& attributes = V::Required(value, "attributes", where);
    const JsonLocation attributesAt(where, "attributes");
    // May be empty: a writer that compresses only the indices leaves the attributes to the accessors.
    if (!attributes.IsObject())
    {
        V::Fail(attributesAt, "must be an object");
    }
    auto draco = std::make_unique<MeshPrimitives::DracoMeshCompression>();
    draco->bufferViewId = B::ReadId(value, "bufferView");
    for (auto member = attributes.MemberBegin(); member != attributes.MemberEnd(); ++member)
    {
        // The view uses the stored length, so a name that contains a zero character is not cut
        // short.
        const std::string_view name(member->name.GetString(), member->name.GetStringLength());
        if (!V::IsInteger(member->value, 0, V::MaxUInt32))
        {
            V::Fail(JsonLocation(attributesAt, name), "must be an integer from 0 to " + std::to_string(V::MaxUInt32));
        }
        // IsInteger also accepts a number stored as a double, such as 3.0, so the value is fetched
        // with GetDouble. A double holds each 32-bit unsigned integer exactly, so the cast loses
        // nothing.
        draco->attributes.emplace(name, static_cast<uint32_t>(member->value.GetDouble()));
    }
    return draco;
}

// Validates the whole object before it builds anything. The third argument of each read is the
// value that a default-constructed material has, and the factors are limited to [0, 1] here just
// as Number limits them on writing.
std::unique_ptr<Extension> ReadSpecularGlossiness(const Value& value, const std::string& path,
                                                  const ExtensionDeserializer& registry)
{
    const JsonLocation where(path);
    V::CheckProperty(value, where);
    V::Numbers(value, "diffuseFactor", where, Color4Items, Color4Items, 0, 1);
    V::CheckTextureInfo(value, "diffuseTexture", where);
    V::Numbers(value, "specularFactor", where, Color3Items, Color3Items, 0, 1);
    V::Number(value, "glossinessFactor", where, 0, 1);
    V::CheckTextureInfo(value, "specularGlossinessTexture", where);
    auto material = std::make_unique<Materials::SpecularGlossiness>();
    material->diffuseFactor = B::ReadColor4(value, "diffuseFactor", material->diffuseFactor);
    material->specularFactor = B::ReadColor3(value, "specularFactor", material->specularFactor);
    material->glossinessFactor = B::ReadFloat(value, "glossinessFactor", material->glossinessFactor);
    // The pointers lead into the new material, so each texture is filled in place. The first pair
    // spells out its type so that the second can be a bare brace list.
    for (auto [name, info] : {std::pair<const char*, TextureInfo*>{"diffuseTexture", &material->diffuseTexture},
                              {"specularGlossinessTexture", &material->specularGlossinessTexture}})
    {
        // An absent texture leaves its TextureInfo as constructed.
        if (const Value* texture = V::Member(value, name))
        {
            B::ReadTextureInfo(*texture, typeid(TextureInfo), registry, JsonLocation(where, name), *info);
        }
    }
    return material;
}

// The presence of the extension is all it says, so there is nothing to read beyond the check of
// nested extensions.
std::unique_ptr<Extension> ReadUnlit(const Value& value, const std::string& path, const ExtensionDeserializer&)
{
    V::CheckProperty(value, JsonLocation(path));
    return std::make_unique<Materials::Unlit>();
}

// One reader serves plain, normal and occlusion textures. Offset, rotation and scale are given no
// range here, so a scale of [4, -4] passes.
std::unique_ptr<Extension> ReadTextureTransform(const Value& value, const std::string& path,
                                                const ExtensionDeserializer&)
{
    const JsonLocation where(path);
    V::CheckProperty(value, where);
    V::Numbers(value, "offset", where, Vector2Items, Vector2Items);
    V::Number(value, "rotation", where);
    V::Numbers(value, "scale", where, Vector2Items, Vector2Items);
    V::Integer(value, "texCoord", where, 0, V::MaxSize);
    auto transform = std::make_unique<Textures::TextureTransform>();
    transform->offset = B::ReadVector2(value, "offset", transform->offset);
    transform->rotation = B::ReadFloat(value, "rotation", transform->rotation);
    transform->scale = B::ReadVector2(value, "scale", transform->scale);
    // texCoord stays without a value when the member is absent. That keeps an explicit 0 apart
    // from no override, and WriteTextureTransform relies on the difference.
    if (const Value* texCoord = V::Member(value, "texCoord"))
    {
        transform->texCoord = B::ReadUnsigned(*texCoord);
    }
    return transform;
}

// ---- writing

// A float as the double it widens to; a factor also within [0, 1].
Value Number(float number, bool isFactor = false)
{
    // This test must come first: a NaN compares false with both 0 and 1 and would slip through the
    // factor check below. JSON has no notation for NaN or infinity.
    if (!std::isfinite(number))
    {
        throw GLTFException("A non-finite number cannot be written to glTF");
    }
    if (isFactor && (number < 0.0f || number > 1.0f))
    {
        throw GLTFException("An extension factor must lie in [0, 1]");
    }
    // Widening is exact: 0.1f becomes about 0.10000000149011612, which narrows back to the same
    // float when read.
    return Value(static_cast<double>(number));
}

// The name is stored as a pointer and not copied, so it must outlive the JSON value. Pass string
// literals; for names built at run time, copy them into the allocator as WriteDraco does.
void AddMember(Value& object, const char* name, Value value, Allocator& allocator)
{
    object.AddMember(rapidjson::StringRef(name), std::move(value), allocator);
}

// Builds an array in the order given. Each element passes through Number, so one bad component
// throws and no partial array is returned.
Value Numbers(std::initializer_list<float> numbers, bool areFactors, Allocator& allocator)
{
    Value result(rapidjson::kArrayType);
    for (float number : numbers)
    {
        result.PushBack(Number(number, areFactors), allocator);
    }
    return result;
}

// The document model names a texture by id while glTF names it by position, so GetIndex translates
// the one into the other. Callers test for an empty id first.
Value WriteTextureInfo(const TextureInfo& info, const Document& document, const ExtensionSerializer& registry,
                       Allocator& allocator)
{
    Value result(rapidjson::kObjectType);
    AddMember(result, "index", Value(static_cast<uint64_t>(document.textures.GetIndex(info.index))), allocator);
    // 0 is the default of glTF for texCoord, so it is left out.
    if (info.texCoord != 0)
    {
        AddMember(result, "texCoord", Value(static_cast<uint64_t>(info.texCoord)), allocator);
    }
    Value extensions = registry.Serialize(info, typeid(TextureInfo), document, allocator);
    // An empty extensions object is left out as well.
    if (extensions.MemberCount() != 0)
    {
        AddMember(result, "extensions", std::move(extensions), allocator);
    }
    if (!info.extras.empty())
    {
        // Extras are held as JSON text and must be parsed again to become part of the tree; text
        // that is not valid JSON throws GLTFException.
        AddMember(result, "extras", JsonText::Read(info.extras, allocator), allocator);
    }
    return result;
}

// The cast is unchecked. It relies on the registration in GetKHRExtensionSerializer, which ties
// this function to DracoMeshCompression.
Value WriteDraco(const Extension& extension, const Document& document, const ExtensionSerializer&, Allocator& allocator)
{
    const auto& draco = static_cast<const MeshPrimitives::DracoMeshCompression&>(extension);
    if (draco.attributes.empty())
    {
        throw GLTFException("A Draco extension needs at least one attribute");
    }
    Value attributes(rapidjson::kObjectType);
    for (const auto& [name, id] : draco.attributes)
    {
        // Attribute names belong to the extension object, so they are copied into the allocator. A
        // mere reference would dangle if the JSON outlived the extension.
        attributes.AddMember(Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator), Value(id),
                             allocator);
    }
    Value result(rapidjson::kObjectType);
    AddMember(result, "bufferView", Value(static_cast<uint64_t>(document.bufferViews.GetIndex(draco.bufferViewId))),
              allocator);
    AddMember(result, "attributes", std::move(attributes), allocator);
    return result;
}

// Compares each factor with a default-constructed object and writes those that differ, so a
// material with defaults throughout and no textures becomes an empty object.
Value WriteSpecularGlossiness(const Extension& extension, const Document& document, const ExtensionSerializer& registry,
                              Allocator& allocator)
{
    const auto& material = static_cast<const Materials::SpecularGlossiness&>(extension);
    const Materials::SpecularGlossiness defaults;
    Value result(rapidjson::kObjectType);
    const Color4& diffuse = material.diffuseFactor;
    if (diffuse != defaults.diffuseFactor)
    {
        AddMember(result, "diffuseFactor", Numbers({diffuse.r, diffuse.g, diffuse.b, diffuse.a}, true, allocator),
                  allocator);
    }
    // An empty id marks a texture that is not set.
    if (!material.diffuseTexture.index.empty())
    {
        AddMember(result, "diffuseTexture", WriteTextureInfo(material.diffuseTexture, document, registry, allocator),
                  allocator);
    }
    const Color3& specular = material.specularFactor;
    if (specular != defaults.specularFactor)
    {
        AddMember(result, "specularFactor", Numbers({specular.r, specular.g, specular.b}, true, allocator), allocator);
    }
    if (material.glossinessFactor != defaults.glossinessFactor)
    {
        AddMember(result, "glossinessFactor", Number(material.glossinessFactor, true), allocator);
    }
    if (!material.specularGlossinessTexture.index.empty())
    {
        AddMember(result, "specularGlossinessTexture",
                  WriteTextureInfo(material.specularGlossinessTexture, document, registry, allocator), allocator);
    }
    return result;
}

Value WriteUnlit(const Extension&, const Document&, const ExtensionSerializer&, Allocator&)
{
    return Value(rapidjson::kObjectType);
}

// Offset, rotation and scale must be finite but are not factors, so values outside [0, 1] are
// written.
Value WriteTextureTransform(const Extension& extension, const Document&, const ExtensionSerializer&,
                            Allocator& allocator)
{
    const auto& transform = static_cast<const Textures::TextureTransform&>(extension);
    const Textures::TextureTransform defaults;
    Value result(rapidjson::kObjectType);
    if (transform.offset != defaults.offset)
    {
        AddMember(result, "offset", Numbers({transform.offset.x, transform.offset.y}, false, allocator), allocator);
    }
    if (transform.rotation != defaults.rotation)
    {
        AddMember(result, "rotation", Number(transform.rotation), allocator);
    }
    if (transform.scale != defaults.scale)
    {
        AddMember(result, "scale", Numbers({transform.scale.x, transform.scale.y}, false, allocator), allocator);
    }
    // Tested by presence and not by value: a texCoord of 0 still overrides that of the texture and
    // has to be written.
    if (transform.texCoord.HasValue())
    {
        AddMember(result, "texCoord", Value(transform.texCoord.Get()), allocator);
    }
    return result;
}

} // namespace

// A handler is registered for a name together with the type that carries the extension. The
// texture transform therefore needs three entries, since normal and occlusion textures have types
// of their own.
ExtensionDeserializer GetKHRExtensionDeserializer()
{
    ExtensionDeserializer registry;
    registry.AddHandler<MeshPrimitive>(MeshPrimitives::DracoMeshCompression::Name, ReadDraco);
    registry.AddHandler<Material>(Materials::SpecularGlossiness::Name, ReadSpecularGlossiness);
    registry.AddHandler<Material>(Materials::Unlit::Name, ReadUnlit);
    registry.AddHandler<TextureInfo>(Textures::TextureTransform::Name, ReadTextureTransform);
    registry.AddHandler<NormalTextureInfo>(Textures::TextureTransform::Name, ReadTextureTransform);
    registry.AddHandler<OcclusionTextureInfo>(Textures::TextureTransform::Name, ReadTextureTransform);
    return registry;
}

// Mirrors the deserializer's registrations. The first template argument must be the class that the
// handler casts to, because the handlers do not check it.
ExtensionSerializer GetKHRExtensionSerializer()
{
    using Draco = MeshPrimitives::DracoMeshCompression;
    using SpecularGlossiness = Materials::SpecularGlossiness;
    using Unlit = Materials::Unlit;
    using TextureTransform = Textures::TextureTransform;
    ExtensionSerializer registry;
    registry.AddHandler<Draco, MeshPrimitive>(Draco::Name, WriteDraco);
    registry.AddHandler<SpecularGlossiness, Material>(SpecularGlossiness::Name, WriteSpecularGlossiness);
    registry.AddHandler<Unlit, Material>(Unlit::Name, WriteUnlit);
    registry.AddHandler<TextureTransform, TextureInfo>(TextureTransform::Name, WriteTextureTransform);
    registry.AddHandler<TextureTransform, NormalTextureInfo>(TextureTransform::Name, WriteTextureTransform);
    registry.AddHandler<TextureTransform, OcclusionTextureInfo>(TextureTransform::Name, WriteTextureTransform);
    return registry;
}

}}} // namespace Microsoft::glTF::KHR

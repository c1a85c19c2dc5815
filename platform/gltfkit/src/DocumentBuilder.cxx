#include "DocumentBuilder.hxx"

#include "EnumText.hxx"
#include "JsonText.hxx"
#include "SchemaValidator.hxx"

#include <array>
#include <utility>

namespace Microsoft { namespace glTF {

namespace {

using Value = rapidjson::Value;
using B = DocumentBuilder;

const Value* Member(const Value& object, std::string_view name)
{
    return SchemaValidator::Member(object, name);
}

std::string_view Text(const Value& value)
{
    return std::string_view(value.GetString(), value.GetStringLength());
}

// A validated integer: held as an integer, or as a double with an integral value.
uint64_t Unsigned(const Value& value)
{
    return value.IsUint64() ? value.GetUint64() : static_cast<uint64_t>(value.GetDouble());
}

std::string IdText(const Value& value)
{
    return std::to_string(Unsigned(value));
}

std::string ReadString(const Value& object, std::string_view name)
{
    const Value* member = Member(object, name);
    return member ? std::string(Text(*member)) : std::string();
}

uint64_t ReadUnsigned(const Value& object, std::string_view name, uint64_t absent)
{
    const Value* member = Member(object, name);
    return member ? Unsigned(*member) : absent;
}

bool ReadBool(const Value& object, std::string_view name, bool absent)
{
    const Value* member = Member(object, name);
    return member ? member->GetBool() : absent;
}

std::vector<float> ReadFloatVector(const Value& object, std::string_view name)
{
    std::vector<float> result;
    if (const Value* numbers = Member(object, name))
    {
        result.reserve(numbers->Size());
        for (const Value& number : numbers->GetArray())
        {
            result.push_back(static_cast<float>(number.GetDouble()));
        }
    }
    return result;
}

std::vector<std::string> ReadIds(const Value& object, std::string_view name)
{
    std::vector<std::string> result;
    if (const Value* ids = Member(object, name))
    {
        result.reserve(ids->Size());
        for (const Value& id : ids->GetArray())
        {
            result.push_back(IdText(id));
        }
    }
    return result;
}

std::set<std::string> ReadNames(const Value& object, std::string_view name)
{
    std::set<std::string> result;
    if (const Value* names = Member(object, name))
    {
        for (const Value& entry : names->GetArray())
        {
            result.emplace(Text(entry));
        }
    }
    return result;
}

std::map<std::string, std::string> ReadAttributes(const Value& attributes)
{
    std::map<std::string, std::string> result;
    for (auto member = attributes.MemberBegin(); member != attributes.MemberEnd(); ++member)
    {
        // A repeated name counts by its last occurrence.
        result.insert_or_assign(std::string(Text(member->name)), IdText(member->value));
    }
    return result;
}

// The numbers of a validated array of N numbers, or `absent`.
template<size_t N>
std::array<float, N> ReadFloats(const Value& object, std::string_view name, const std::array<float, N>& absent)
{
    const Value* numbers = Member(object, name);
    if (!numbers)
    {
        return absent;
    }
    std::array<float, N> result;
    for (size_t i = 0; i < N; ++i)
    {
        result[i] = static_cast<float>((*numbers)[static_cast<rapidjson::SizeType>(i)].GetDouble());
    }
    return result;
}

template<class E>
E ReadEnum(const Value& object, std::string_view name, E absent)
{
    const Value* member = Member(object, name);
    return member ? static_cast<E>(Unsigned(*member)) : absent;
}

template<class E>
Optional<E> ReadOptionalEnum(const Value& object, std::string_view name)
{
    const Value* member = Member(object, name);
    return member ? Optional<E>(static_cast<E>(Unsigned(*member))) : Optional<E>();
}

template<class E>
E ReadName(const Value& object, std::string_view name, E absent)
{
    E value = absent;
    if (const Value* member = Member(object, name))
    {
        EnumText::Parse(Text(*member), value);
    }
    return value;
}

class Builder
{
public:
    explicit Builder(const ExtensionDeserializer& extensions) : m_extensions(extensions) {}

    Document Build(const Value& root) const;

private:
    template<class T>
    void Property(const Value& object, const JsonLocation& where, T& property) const
    {
        B::ReadProperty(object, typeid(T), m_extensions, where, property);
    }

    template<class T>
    void ChildOfRoot(const Value& object, const JsonLocation& where, size_t index, T& element) const
    {
        Property(object, where, element);
        element.id = std::to_string(index);
        element.name = ReadString(object, "name");
    }

    template<class T, class Read>
    void ReadArray(const Value& root, std::string_view name, IndexedContainer<const T>& container, Read read) const
    {
        const Value* elements = Member(root, name);
        if (!elements)
        {
            return;
        }
        const JsonLocation where(JsonLocation(), name);
        for (rapidjson::SizeType i = 0; i < elements->Size(); ++i)
        {
            const JsonLocation at(where, i);
            T element;
            ChildOfRoot((*elements)[i], at, i, element);
            (this->*read)((*elements)[i], at, element);
            container.Append(std::move(element));
        }
    }

    template<class T>
    void TextureInfo(const Value& object, std::string_view name, const JsonLocation& where, T& info) const
    {
        B::ReadTextureInfo(object, name, typeid(T), m_extensions, where, info);
    }

    void Asset(const Value& object, const JsonLocation& where, glTF::Asset& asset) const;
    void Accessor(const Value& object, const JsonLocation& where, glTF::Accessor& accessor) const;
    void Animation(const Value& object, const JsonLocation& where, glTF::Animation& animation) const;
    void Buffer(const Value& object, const JsonLocation& where, glTF::Buffer& buffer) const;
    void BufferView(const Value& object, const JsonLocation& where, glTF::BufferView& view) const;
    void Camera(const Value& object, const JsonLocation& where, glTF::Camera& camera) const;
    void Image(const Value& object, const JsonLocation& where, glTF::Image& image) const;
    void Material(const Value& object, const JsonLocation& where, glTF::Material& material) const;
    void Mesh(const Value& object, const JsonLocation& where, glTF::Mesh& mesh) const;
    void Primitive(const Value& object, const JsonLocation& where, MeshPrimitive& primitive) const;
    void Node(const Value& object, const JsonLocation& where, glTF::Node& node) const;
    void Sampler(const Value& object, const JsonLocation& where, glTF::Sampler& sampler) const;
    void Scene(const Value& object, const JsonLocation& where, glTF::Scene& scene) const;
    void Skin(const Value& object, const JsonLocation& where, glTF::Skin& skin) const;
    void Texture(const Value& object, const JsonLocation& where, glTF::Texture& texture) const;

    const ExtensionDeserializer& m_extensions;
};

Document Builder::Build(const Value& root) const
{
    Document document;
    const JsonLocation where;
    Property(root, where, document);
    Asset(*Member(root, "asset"), JsonLocation(where, "asset"), document.asset);
    ReadArray(root, "accessors", document.accessors, &Builder::Accessor);
    ReadArray(root, "animations", document.animations, &Builder::Animation);
    ReadArray(root, "buffers", document.buffers, &Builder::Buffer);
    ReadArray(root, "bufferViews", document.bufferViews, &Builder::BufferView);
    ReadArray(root, "cameras", document.cameras, &Builder::Camera);
    ReadArray(root, "images", document.images, &Builder::Image);
    ReadArray(root, "materials", document.materials, &Builder::Material);
    ReadArray(root, "meshes", document.meshes, &Builder::Mesh);
    ReadArray(root, "nodes", document.nodes, &Builder::Node);
    ReadArray(root, "samplers", document.samplers, &Builder::Sampler);
    ReadArray(root, "scenes", document.scenes, &Builder::Scene);
    ReadArray(root, "skins", document.skins, &Builder::Skin);
    ReadArray(root, "textures", document.textures, &Builder::Texture);
    document.defaultSceneId = B::ReadId(root, "scene");
    document.extensionsUsed = ReadNames(root, "extensionsUsed");
    document.extensionsRequired = ReadNames(root, "extensionsRequired");
    return document;
}

void Builder::Asset(const Value& object, const JsonLocation& where, glTF::Asset& asset) const
{
    Property(object, where, asset);
    asset.version = ReadString(object, "version");
    asset.minVersion = ReadString(object, "minVersion");
    asset.generator = ReadString(object, "generator");
    asset.copyright = ReadString(object, "copyright");
}

void Builder::Accessor(const Value& object, const JsonLocation&, glTF::Accessor& accessor) const
{
    accessor.bufferViewId = B::ReadId(object, "bufferView");
    accessor.byteOffset = ReadUnsigned(object, "byteOffset", 0);
    accessor.componentType = ReadEnum(object, "componentType", ComponentType{});
    accessor.normalized = ReadBool(object, "normalized", false);
    accessor.count = ReadUnsigned(object, "count", 0);
    accessor.type = ReadName(object, "type", AccessorType{});
    accessor.max = ReadFloatVector(object, "max");
    accessor.min = ReadFloatVector(object, "min");
    if (const Value* sparse = Member(object, "sparse"))
    {
        const Value& indices = *Member(*sparse, "indices");
        const Value& values = *Member(*sparse, "values");
        accessor.sparse.count = ReadUnsigned(*sparse, "count", 0);
        accessor.sparse.indicesBufferViewId = B::ReadId(indices, "bufferView");
        accessor.sparse.indicesByteOffset = ReadUnsigned(indices, "byteOffset", 0);
        accessor.sparse.indicesComponentType = ReadEnum(indices, "componentType", ComponentType{});
        accessor.sparse.valuesBufferViewId = B::ReadId(values, "bufferView");
        accessor.sparse.valuesByteOffset = ReadUnsigned(values, "byteOffset", 0);
    }
}

void Builder::Animation(const Value& object, const JsonLocation& where, glTF::Animation& animation) const
{
    const Value& channels = *Member(object, "channels");
    const JsonLocation channelsAt(where, "channels");
    for (rapidjson::SizeType i = 0; i < channels.Size(); ++i)
    {
        const JsonLocation at(channelsAt, i);
        AnimationChannel channel;
        Property(channels[i], at, channel);
        channel.samplerId = B::ReadId(channels[i], "sampler");
        const Value& target = *Member(channels[i], "target");
        Property(target, JsonLocation(at, "target"), channel.target);
        channel.target.nodeId = B::ReadId(target, "node");
        channel.target.path = ReadString(target, "path");
        animation.channels.push_back(std::move(channel));
    }
    const Value& samplers = *Member(object, "samplers");
    const JsonLocation samplersAt(where, "samplers");
    for (rapidjson::SizeType i = 0; i < samplers.Size(); ++i)
    {
        AnimationSampler sampler;
        Property(samplers[i], JsonLocation(samplersAt, i), sampler);
        sampler.inputAccessorId = B::ReadId(samplers[i], "input");
        sampler.interpolation = ReadString(samplers[i], "interpolation");
        sampler.outputAccessorId = B::ReadId(samplers[i], "output");
        animation.samplers.push_back(std::move(sampler));
    }
}

void Builder::Buffer(const Value& object, const JsonLocation&, glTF::Buffer& buffer) const
{
    buffer.uri = ReadString(object, "uri");
    buffer.byteLength = ReadUnsigned(object, "byteLength", 0);
}

void Builder::BufferView(const Value& object, const JsonLocation&, glTF::BufferView& view) const
{
    view.bufferId = B::ReadId(object, "buffer");
    view.byteOffset = ReadUnsigned(object, "byteOffset", 0);
    view.byteLength = ReadUnsigned(object, "byteLength", 0);
    if (const Value* stride = Member(object, "byteStride"))
    {
        view.byteStride = static_cast<uint8_t>(Unsigned(*stride));
    }
    view.target = ReadOptionalEnum<BufferViewTarget>(object, "target");
}

void Builder::Camera(const Value& object, const JsonLocation& where, glTF::Camera& camera) const
{
    camera.type = ReadName(object, "type", ProjectionType::Perspective);
    if (const Value* perspective = Member(object, "perspective"))
    {
        glTF::Camera::Perspective projection;
        Property(*perspective, JsonLocation(where, "perspective"), projection);
        if (Member(*perspective, "aspectRatio"))
        {
            projection.aspectRatio = B::ReadFloat(*perspective, "aspectRatio", 0.0f);
        }
        projection.yfov = B::ReadFloat(*perspective, "yfov", 0.0f);
        if (Member(*perspective, "zfar"))
        {
            projection.zfar = B::ReadFloat(*perspective, "zfar", 0.0f);
        }
        projection.znear = B::ReadFloat(*perspective, "znear", 0.0f);
        camera.perspective = std::move(projection);
    }
    if (const Value* orthographic = Member(object, "orthographic"))
    {
        glTF::Camera::Orthographic projection;
        Property(*orthographic, JsonLocation(where, "orthographic"), projection);
        projection.xmag = B::ReadFloat(*orthographic, "xmag", 0.0f);
        projection.ymag = B::ReadFloat(*orthographic, "ymag", 0.0f);
        projection.zfar = B::ReadFloat(*orthographic, "zfar", 0.0f);
        projection.znear = B::ReadFloat(*orthographic, "znear", 0.0f);
        camera.orthographic = std::move(projection);
    }
}

void Builder::Image(const Value& object, const JsonLocation&, glTF::Image& image) const
{
    image.uri = ReadString(object, "uri");
    image.mimeType = ReadString(object, "mimeType");
    image.bufferViewId = B::ReadId(object, "bufferView");
}

void Builder::Material(const Value& object, const JsonLocation& where, glTF::Material& material) const
{
    if (const Value* pbr = Member(object, "pbrMetallicRoughness"))
    {
        const JsonLocation at(where, "pbrMetallicRoughness");
        glTF::Material::PBRMetallicRoughness& target = material.pbrMetallicRoughness;
        Property(*pbr, at, target);
        target.baseColorFactor = B::ReadColor4(*pbr, "baseColorFactor", target.baseColorFactor);
        TextureInfo(*pbr, "baseColorTexture", at, target.baseColorTexture);
        target.metallicFactor = B::ReadFloat(*pbr, "metallicFactor", target.metallicFactor);
        target.roughnessFactor = B::ReadFloat(*pbr, "roughnessFactor", target.roughnessFactor);
        TextureInfo(*pbr, "metallicRoughnessTexture", at, target.metallicRoughnessTexture);
    }
    TextureInfo(object, "normalTexture", where, material.normalTexture);
    if (const Value* normal = Member(object, "normalTexture"))
    {
        material.normalTexture.scale = B::ReadFloat(*normal, "scale", material.normalTexture.scale);
    }
    TextureInfo(object, "occlusionTexture", where, material.occlusionTexture);
    if (const Value* occlusion = Member(object, "occlusionTexture"))
    {
        material.occlusionTexture.strength = B::ReadFloat(*occlusion, "strength", material.occlusionTexture.strength);
    }
    TextureInfo(object, "emissiveTexture", where, material.emissiveTexture);
    material.emissiveFactor = B::ReadColor3(object, "emissiveFactor", material.emissiveFactor);
    material.alphaMode = ReadName(object, "alphaMode", AlphaMode::Opaque);
    material.alphaCutoff = B::ReadFloat(object, "alphaCutoff", material.alphaCutoff);
    material.doubleSided = ReadBool(object, "doubleSided", false);
}

void Builder::Mesh(const Value& object, const JsonLocation& where, glTF::Mesh& mesh) const
{
    const Value& primitives = *Member(object, "primitives");
    const JsonLocation at(where, "primitives");
    mesh.primitives.resize(primitives.Size());
    for (rapidjson::SizeType i = 0; i < primitives.Size(); ++i)
    {
        Primitive(primitives[i], JsonLocation(at, i), mesh.primitives[i]);
    }
    mesh.weights = ReadFloatVector(object, "weights");
}

void Builder::Primitive(const Value& object, const JsonLocation& where, MeshPrimitive& primitive) const
{
    Property(object, where, primitive);
    primitive.attributes = ReadAttributes(*Member(object, "attributes"));
    primitive.indicesAccessorId = B::ReadId(object, "indices");
    primitive.materialId = B::ReadId(object, "material");
    primitive.mode = ReadEnum(object, "mode", MeshMode::Triangles);
    if (const Value* targets = Member(object, "targets"))
    {
        for (const Value& target : targets->GetArray())
        {
            primitive.targets.push_back(ReadAttributes(target));
        }
    }
}

void Builder::Node(const Value& object, const JsonLocation&, glTF::Node& node) const
{
    node.children = ReadIds(object, "children");
    node.meshId = B::ReadId(object, "mesh");
    node.cameraId = B::ReadId(object, "camera");
    node.skinId = B::ReadId(object, "skin");
    node.weights = ReadFloatVector(object, "weights");
    node.matrix.values = ReadFloats<16>(object, "matrix", node.matrix.values);
    const auto rotation = ReadFloats<4>(object, "rotation", {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w});
    node.rotation = {rotation[0], rotation[1], rotation[2], rotation[3]};
    const auto scale = ReadFloats<3>(object, "scale", {node.scale.x, node.scale.y, node.scale.z});
    node.scale = {scale[0], scale[1], scale[2]};
    const auto translation = ReadFloats<3>(object, "translation", {node.translation.x, node.translation.y, node.translation.z});
    node.translation = {translation[0], translation[1], translation[2]};
}

void Builder::Sampler(const Value& object, const JsonLocation&, glTF::Sampler& sampler) const
{
    sampler.magFilter = ReadOptionalEnum<MagFilter>(object, "magFilter");
    sampler.minFilter = ReadOptionalEnum<MinFilter>(object, "minFilter");
    sampler.wrapS = ReadEnum(object, "wrapS", WrapMode::Repeat);
    sampler.wrapT = ReadEnum(object, "wrapT", WrapMode::Repeat);
}

void Builder::Scene(const Value& object, const JsonLocation&, glTF::Scene& scene) const
{
    scene.nodes = ReadIds(object, "nodes");
}

void Builder::Skin(const Value& object, const JsonLocation&, glTF::Skin& skin) const
{
    skin.inverseBindMatricesAccessorId = B::ReadId(object, "inverseBindMatrices");
    skin.skeletonId = B::ReadId(object, "skeleton");
    skin.jointIds = ReadIds(object, "joints");
}

void Builder::Texture(const Value& object, const JsonLocation&, glTF::Texture& texture) const
{
    texture.source = B::ReadId(object, "source");
    texture.sampler = B::ReadId(object, "sampler");
}

// True when a later member of the object has the same name, so this one does not count.
bool IsOverridden(const Value& object, Value::ConstMemberIterator member)
{
    for (auto later = member + 1; later != object.MemberEnd(); ++later)
    {
        if (later->name == member->name)
        {
            return true;
        }
    }
    return false;
}

} // namespace

Document DocumentBuilder::Build(const Value& root, const ExtensionDeserializer& extensions)
{
    return Builder(extensions).Build(root);
}

void DocumentBuilder::ReadProperty(const Value& object, std::type_index owner, const ExtensionDeserializer& extensions,
                                   const JsonLocation& where, glTFProperty& property)
{
    if (const Value* extras = Member(object, "extras"))
    {
        property.extras = JsonText::Write(*extras);
    }
    const Value* objects = Member(object, "extensions");
    if (!objects)
    {
        return;
    }
    const JsonLocation at(where, "extensions");
    for (auto member = objects->MemberBegin(); member != objects->MemberEnd(); ++member)
    {
        if (IsOverridden(*objects, member))
        {
            continue;
        }
        std::string name(Text(member->name));
        if (const ExtensionDeserializer::Handler* handler = extensions.Find(name, owner))
        {
            property.SetExtension((*handler)(member->value, JsonLocation(at, name).ToString(), extensions));
        }
        else
        {
            property.extensions.insert_or_assign(std::move(name), JsonText::Write(member->value));
        }
    }
}

void DocumentBuilder::ReadTextureInfo(const Value& object, std::string_view name, std::type_index owner,
                                      const ExtensionDeserializer& extensions, const JsonLocation& where,
                                      TextureInfo& info)
{
    const Value* value = Member(object, name);
    if (!value)
    {
        return;
    }
    ReadProperty(*value, owner, extensions, JsonLocation(where, name), info);
    info.index = ReadId(*value, "index");
    info.texCoord = ReadUnsigned(*value, "texCoord", 0);
}

std::string DocumentBuilder::ReadId(const Value& object, std::string_view name)
{
    const Value* member = Member(object, name);
    return member ? IdText(*member) : std::string();
}

float DocumentBuilder::ReadFloat(const Value& object, std::string_view name, float absent)
{
    const Value* member = Member(object, name);
    return member ? static_cast<float>(member->GetDouble()) : absent;
}

Color4 DocumentBuilder::ReadColor4(const Value& object, std::string_view name, const Color4& absent)
{
    const auto c = ReadFloats<4>(object, name, {absent.r, absent.g, absent.b, absent.a});
    return {c[0], c[1], c[2], c[3]};
}

Color3 DocumentBuilder::ReadColor3(const Value& object, std::string_view name, const Color3& absent)
{
    const auto c = ReadFloats<3>(object, name, {absent.r, absent.g, absent.b});
    return {c[0], c[1], c[2]};
}

Vector2 DocumentBuilder::ReadVector2(const Value& object, std::string_view name, const Vector2& absent)
{
    const auto v = ReadFloats<2>(object, name, {absent.x, absent.y});
    return {v[0], v[1]};
}

}} // namespace Microsoft::glTF

/*
 * Turns a Document into glTF JSON text: it builds a JSON tree, checks the tree, writes it to a
 * buffer and checks the bytes. JsonBuilder makes the tree; its element methods fill an object
 * handed to them, through shared Add helpers that mostly leave out empty or default values.
 * Elements refer to one another by string id in the document, and those ids become array positions
 * on the way. The tree's memory comes from the pool of one JsonDocument, which must outlive it.
 * Failures found on the way are thrown, so no partial text is returned.
 */
#include <gltfkit/Serialize.hxx>

#include "EnumText.hxx"
#include "JsonText.hxx"
#include "SchemaValidator.hxx"

#include <gltfkit/GLTFException.hxx>
#include <gltfkit/GLTFValidationException.hxx>

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>
#include <typeindex>

namespace Microsoft { namespace glTF {

namespace {

using Value = JsonValue;
using Allocator = JsonPoolAllocator;

// A member equal to its default is left out of the text and the reader fills the value in, so
// these must match the defaults in the glTF schema. Changing one would silently change what
// written files mean.
constexpr MeshMode DefaultMode = MeshMode::Triangles;
constexpr WrapMode DefaultWrap = WrapMode::Repeat;
constexpr float DefaultFactor = 1.0f;
constexpr float DefaultAlphaCutoff = 0.5f;
constexpr float DefaultTextureScale = 1.0f;
const Color4 DefaultBaseColor = {1.0f, 1.0f, 1.0f, 1.0f};
const Vector3 DefaultScale = {1.0f, 1.0f, 1.0f};

// Builds the JSON value of a document, member by member, in the order written.
class JsonBuilder
{
public:
    // The builder holds references, so the three arguments must outlive it. The values it makes
    // live in the allocator's memory and must not be used after that is cleared or destroyed.
    JsonBuilder(const Document& document, const ExtensionSerializer& extensions, Allocator& allocator)
        : m_document(document), m_extensions(extensions), m_allocator(allocator)
    { }

    Value Root() const
    {
        Value root(rapidjson::kObjectType);
        Add(root, "asset", Object(m_document.asset, &JsonBuilder::Asset));
        AddArray(root, "accessors", m_document.accessors, &JsonBuilder::Accessor);
        AddArray(root, "animations", m_document.animations, &JsonBuilder::Animation);
        AddArray(root, "buffers", m_document.buffers, &JsonBuilder::Buffer);
        AddArray(root, "bufferViews", m_document.bufferViews, &JsonBuilder::BufferView);
        AddArray(root, "cameras", m_document.cameras, &JsonBuilder::Camera);
        AddArray(root, "images", m_document.images, &JsonBuilder::Image);
        AddArray(root, "materials", m_document.materials, &JsonBuilder::Material);
        AddArray(root, "meshes", m_document.meshes, &JsonBuilder::Mesh);
        AddArray(root, "nodes", m_document.nodes, &JsonBuilder::Node);
        AddArray(root, "samplers", m_document.samplers, &JsonBuilder::Sampler);
        // An empty defaultSceneId leaves "scene" out, which in glTF means that no scene is shown
        // by default.
        AddReference(root, "scene", m_document.scenes, m_document.defaultSceneId);
        AddArray(root, "scenes", m_document.scenes, &JsonBuilder::Scene);
        AddArray(root, "skins", m_document.skins, &JsonBuilder::Skin);
        AddArray(root, "textures", m_document.textures, &JsonBuilder::Texture);
        AddStrings(root, "extensionsUsed", m_document.extensionsUsed);
        AddStrings(root, "extensionsRequired", m_document.extensionsRequired);
        // The owner type is passed explicitly because the property is seen here through its base
        // class, which doesn't tell the extension serializer that the root carries it.
        AddProperty(root, static_cast<const glTFProperty&>(m_document), typeid(Document));
        return root;
    }

private:
    // The common signature of the element methods. It lets Object and AddArray create the empty
    // object and leave the filling to whichever method is passed.
    template <class T>
    using Writer = void (JsonBuilder::*)(Value& object, const T& element) const;

    // Values ------------------------------------------------------------------------

    Value Text(const std::string& text) const
    {
        // This constructor copies the characters into the pool, so the value doesn't depend on the
        // source string. The explicit length keeps text with a zero byte whole.
        return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), m_allocator);
    }

    // JSON has no notation for infinity or NaN, so they are refused before they enter the tree.
    // Widening to double is exact: 0.1f becomes about 0.10000000149011612, which narrows back to
    // the same float.
    static Value Number(float value)
    {
        if (!std::isfinite(value))
        {
            throw GLTFException("A number in the document is not finite");
        }
        return Value(static_cast<double>(value));
    }

    // Reads count floats in a row. Several callers pass the address of a struct's first component,
    // such as &node.rotation.x with 4, so those components must be adjacent floats in the order
    // glTF expects.
    Value Numbers(const float* values, size_t count) const
    {
        Value array(rapidjson::kArrayType);
        for (size_t i = 0; i < count; ++i)
        {
            array.PushBack(Number(values[i]), m_allocator);
        }
        return array;
    }

    Value Numbers(const std::vector<float>& values) const { return Numbers(values.data(), values.size()); }

    template <class T>
    Value Object(const T& element, Writer<T> write) const
    {
        Value object(rapidjson::kObjectType);
        (this->*write)(object, element);
        return object;
    }

    // The result must be the element's position in the order AddArray walks the same container,
    // since that is where a reader will look for it.
    template <class C>
    static uint64_t Index(const C& container, const std::string& id)
    {
        return container.GetIndex(id);
    }

    // Members ------------------------------------------------------------------------

    void Add(Value& object, const char* name, Value value) const
    {
        // StringRef stores the pointer without copying, so name must outlive the tree; the callers
        // pass literals. AddMember doesn't look for an existing member, so adding a name twice
        // would write it twice.
        object.AddMember(rapidjson::StringRef(name), std::move(value), m_allocator);
    }

    // An array of one value per item, made by `make`; left out when there are no items.
    template <class Items, class Make>
    void AddList(Value& object, const char* name, const Items& items, Make make) const
    {
        // The optional glTF arrays written this way must hold at least one item when present, so
        // an empty one has to be absent. Arrays that glTF requires are built by their element
        // methods instead.
        if (items.begin() == items.end())
        {
            return;
        }
        Value array(rapidjson::kArrayType);
        for (const auto& item : items)
        {
            array.PushBack(make(item), m_allocator);
        }
        Add(object, name, std::move(array));
    }

    // Each element is built with a scratch allocator and kept as a deep copy, in
    // which every object and array has exactly its size: RapidJSON gives a new
    // object room for 16 members and a new array for 16 elements, which for a
    // document of many small elements costs several times the text written.
    template <class C, class T>
    void AddArray(Value& object, const char* name, const C& container, Writer<T> write) const
    {
        // The second builder shares the document and extensions but allocates from scratch, so the
        // oversized first version of an element doesn't stay in the tree's pool.
        Allocator scratch;
        const JsonBuilder elementBuilder(m_document, m_extensions, scratch);
        AddList(object, name, container, [&](const T& element) {
            // The copy must be finished before Clear releases the element's memory. RapidJSON
            // copies owned strings but shares the pointer of those made with StringRef, so a
            // StringRef to text held in scratch would dangle here.
            Value compact(elementBuilder.Object(element, write), m_allocator);
            scratch.Clear();
            return compact;
        });
    }

    // An empty id means "no reference" and leaves the member out, even where glTF requires it.
    // Members that must be present, such as a bufferView's buffer, call Index directly.
    template <class C>
    void AddReference(Value& object, const char* name, const C& container, const std::string& id) const
    {
        if (!id.empty())
        {
            Add(object, name, Value(Index(container, id)));
        }
    }

    // Keeps the order and any repeats of the ids. Unlike in AddReference, an empty id in the list
    // is looked up like any other.
    template <class C>
    void AddReferences(Value& object, const char* name, const C& container, const std::vector<std::string>& ids) const
    {
        AddList(object, name, ids, [&](const std::string& id) { return Value(Index(container, id)); });
    }

    // Enumerations are written as the numbers the format gives them.
    template <class E>
    static Value Code(E value)
    {
        return Value(static_cast<uint32_t>(value));
    }

    // For enumerations without a default in glTF, where being unset has its own meaning for the
    // reader.
    template <class E>
    void AddCode(Value& object, const char* name, const Optional<E>& value) const
    {
        if (value.HasValue())
        {
            Add(object, name, Code(value.Get()));
        }
    }

    // For enumerations with a default: a wrap mode of Repeat writes nothing, while another mode
    // writes its number.
    template <class E>
    void AddCodeUnless(Value& object, const char* name, E value, E skipped) const
    {
        if (value != skipped)
        {
            Add(object, name, Code(value));
        }
    }

    // An empty string and an absent member are the same to the document, so use this for optional
    // text. Required text, such as the asset version, goes through Add and is written even when
    // empty.
    void AddText(Value& object, const char* name, const std::string& text) const
    {
        if (!text.empty())
        {
            Add(object, name, Text(text));
        }
    }

    void AddNumbers(Value& object, const char* name, const std::vector<float>& values) const
    {
        if (!values.empty())
        {
            Add(object, name, Numbers(values));
        }
    }

    // A std::set is sorted and free of repeats, so the names come out in the same order however
    // they were inserted.
    void AddStrings(Value& object, const char* name, const std::set<std::string>& texts) const
    {
        AddList(object, name, texts, [&](const std::string& text) { return Text(text); });
    }

    // The accessors an attribute map names, under their semantics.
    Value Attributes(const std::map<std::string, std::string>& attributes) const
    {
        Value object(rapidjson::kObjectType);
        for (const auto& [semantic, accessorId] : attributes)
        {
            // The semantic is copied by Text because it belongs to the document's map and is not a
            // literal. With accessors p and n at positions 0 and 1, the map {NORMAL: n, POSITION:
            // p} becomes {"NORMAL":1,"POSITION":0}.
            object.AddMember(Text(semantic), Value(Index(m_document.accessors, accessorId)), m_allocator);
        }
        return object;
    }

    // extensions and extras, which every property may carry.
    void AddProperty(Value& object, const glTFProperty& property, std::type_index owner) const
    {
        // The result must be a JSON object, even when there are no extensions, because MemberCount
        // may be called on nothing else.
        Value extensions = m_extensions.Serialize(property, owner, m_document, m_allocator);
        if (extensions.MemberCount() > 0)
        {
            Add(object, "extensions", std::move(extensions));
        }
        if (!property.extras.empty())
        {
            // Extras are held as JSON text. Reading them into values nests them in the output as
            // JSON; Text would write them as one quoted string.
            Add(object, "extras", JsonText::Read(property.extras, m_allocator));
        }
    }

    // The owner is the static type of the argument, so pass the concrete element. Through a
    // glTFProperty reference, T would be the base class and the extension serializer would be told
    // the wrong owner.
    template <class T>
    void AddProperty(Value& object, const T& property) const
    {
        AddProperty(object, property, typeid(T));
    }

    // Elements -----------------------------------------------------------------------

    void Asset(Value& object, const glTF::Asset& asset) const
    {
        Add(object, "version", Text(asset.version));
        AddText(object, "minVersion", asset.minVersion);
        AddText(object, "generator", asset.generator);
        AddText(object, "copyright", asset.copyright);
        AddProperty(object, asset);
    }

    void Accessor(Value& object, const glTF::Accessor& accessor) const
    {
        AddText(object, "name", accessor.name);
        AddReference(object, "bufferView", m_document.bufferViews, accessor.bufferViewId);
        // glTF forbids an accessor's byteOffset without a bufferView, so an offset of 12 with an
        // empty bufferViewId is dropped. An offset of 0 is the default and needs no member.
        if (accessor.byteOffset != 0 && !accessor.bufferViewId.empty())
        {
            Add(object, "byteOffset", Value(accessor.byteOffset));
        }
        Add(object, "componentType", Code(accessor.componentType));
        if (accessor.normalized)
        {
            Add(object, "normalized", Value(true));
        }
        Add(object, "count", Value(accessor.count));
        // The name is kept by pointer, so EnumText::Name must return zero-terminated text that
        // outlives the tree, not a temporary.
        Add(object, "type", Value(rapidjson::StringRef(EnumText::Name(accessor.type))));
        AddNumbers(object, "min", accessor.min);
        AddNumbers(object, "max", accessor.max);
        // A count of 0 stands for "not sparse"; the other sparse fields are then ignored.
        if (accessor.sparse.count > 0)
        {
            Add(object, "sparse", Sparse(accessor.sparse));
        }
        AddProperty(object, accessor);
    }

    Value Sparse(const AccessorSparse& sparse) const
    {
        Value indices(rapidjson::kObjectType);
        AddReference(indices, "bufferView", m_document.bufferViews, sparse.indicesBufferViewId);
        if (sparse.indicesByteOffset != 0)
        {
            Add(indices, "byteOffset", Value(sparse.indicesByteOffset));
        }
        Add(indices, "componentType", Code(sparse.indicesComponentType));
        Value values(rapidjson::kObjectType);
        AddReference(values, "bufferView", m_document.bufferViews, sparse.valuesBufferViewId);
        if (sparse.valuesByteOffset != 0)
        {
            Add(values, "byteOffset", Value(sparse.valuesByteOffset));
        }
        Value object(rapidjson::kObjectType);
        Add(object, "count", Value(sparse.count));
        Add(object, "indices", std::move(indices));
        Add(object, "values", std::move(values));
        return object;
    }

    void Animation(Value& object, const glTF::Animation& animation) const
    {
        AddText(object, "name", animation.name);
        // glTF requires both channels and samplers, so they are built by hand and added even when
        // empty; AddList would leave them out.
        Value channels(rapidjson::kArrayType);
        for (const AnimationChannel& channel : animation.channels)
        {
            Value target(rapidjson::kObjectType);
            // A target without a node is allowed, since an extension may supply what is animated,
            // so an empty nodeId just leaves the member out.
            AddReference(target, "node", m_document.nodes, channel.target.nodeId);
            Add(target, "path", Text(channel.target.path));
            AddProperty(target, channel.target);
            Value entry(rapidjson::kObjectType);
            Add(entry, "sampler", Value(SamplerIndex(animation, channel.samplerId)));
            // Moving target leaves it null, so its own properties have to be added before this
            // point.
            Add(entry, "target", std::move(target));
            AddProperty(entry, channel);
            channels.PushBack(std::move(entry), m_allocator);
        }
        Add(object, "channels", std::move(channels));
        Value samplers(rapidjson::kArrayType);
        for (const AnimationSampler& sampler : animation.samplers)
        {
            Value entry(rapidjson::kObjectType);
            Add(entry, "input", Value(Index(m_document.accessors, sampler.inputAccessorId)));
            AddText(entry, "interpolation", sampler.interpolation);
            Add(entry, "output", Value(Index(m_document.accessors, sampler.outputAccessorId)));
            AddProperty(entry, sampler);
            samplers.PushBack(std::move(entry), m_allocator);
        }
        Add(object, "samplers", std::move(samplers));
        AddProperty(object, animation);
    }

    // A channel names its sampler by the decimal text of its position in the animation.
    static uint64_t SamplerIndex(const glTF::Animation& animation, const std::string& samplerId)
    {
        // With two samplers, "1" gives 1 while "2" is out of range and throws. The pointer test
        // rejects trailing characters, as in "1a"; from_chars itself refuses signs and leading
        // spaces and reports numbers too large for 64 bits.
        uint64_t index = 0;
        const char* end = samplerId.data() + samplerId.size();
        const auto parsed = std::from_chars(samplerId.data(), end, index);
        if (samplerId.empty() || parsed.ec != std::errc() || parsed.ptr != end || index >= animation.samplers.size())
        {
            throw GLTFException("Animation " + animation.id + " has no sampler " + samplerId);
        }
        return index;
    }

    void Buffer(Value& object, const glTF::Buffer& buffer) const
    {
        AddText(object, "name", buffer.name);
        // A buffer without a uri is valid glTF: in a binary file it stands for the data chunk
        // stored beside the JSON.
        AddText(object, "uri", buffer.uri);
        Add(object, "byteLength", Value(buffer.byteLength));
        AddProperty(object, buffer);
    }

    void BufferView(Value& object, const glTF::BufferView& view) const
    {
        AddText(object, "name", view.name);
        Add(object, "buffer", Value(Index(m_document.buffers, view.bufferId)));
        if (view.byteOffset != 0)
        {
            Add(object, "byteOffset", Value(view.byteOffset));
        }
        Add(object, "byteLength", Value(view.byteLength));
        // A stride is written whenever it is set, even as 0, because its absence has a meaning of
        // its own: the elements are tightly packed.
        if (view.byteStride.HasValue())
        {
            Add(object, "byteStride", Value(static_cast<unsigned>(view.byteStride.Get())));
        }
        AddCode(object, "target", view.target);
        AddProperty(object, view);
    }

    void Camera(Value& object, const glTF::Camera& camera) const
    {
        AddText(object, "name", camera.name);
        Add(object, "type", Value(rapidjson::StringRef(EnumText::Name(camera.type))));
        // The projection written depends on which optional holds a value, not on camera.type, so
        // the caller must keep the two in step.
        if (camera.perspective.HasValue())
        {
            const glTF::Camera::Perspective& perspective = camera.perspective.Get();
            Value projection(rapidjson::kObjectType);
            if (perspective.aspectRatio.HasValue())
            {
                Add(projection, "aspectRatio", Number(perspective.aspectRatio.Get()));
            }
            Add(projection, "yfov", Number(perspective.yfov));
            // Without zfar a reader uses an infinite projection, so a missing value must stay
            // missing and not be replaced by a number.
            if (perspective.zfar.HasValue())
            {
                Add(projection, "zfar", Number(perspective.zfar.Get()));
            }
            Add(projection, "znear", Number(perspective.znear));
            AddProperty(projection, perspective);
            Add(object, "perspective", std::move(projection));
        }
        if (camera.orthographic.HasValue())
        {
            const glTF::Camera::Orthographic& orthographic = camera.orthographic.Get();
            Value projection(rapidjson::kObjectType);
            Add(projection, "xmag", Number(orthographic.xmag));
            Add(projection, "ymag", Number(orthographic.ymag));
            Add(projection, "zfar", Number(orthographic.zfar));
            Add(projection, "znear", Number(orthographic.znear));
            AddProperty(projection, orthographic);
            Add(object, "orthographic", std::move(projection));
        }
        AddProperty(object, camera);
    }

    void Image(Value& object, const glTF::Image& image) const
    {
        // Checked here because the id is at hand for the message; the tree holds positions but no
        // ids.
        if (image.uri.empty() && image.bufferViewId.empty())
        {
            throw GLTFException("Image " + image.id + " has neither uri nor bufferView");
        }
        AddText(object, "name", image.name);
        AddText(object, "uri", image.uri);
        AddText(object, "mimeType", image.mimeType);
        AddReference(object, "bufferView", m_document.bufferViews, image.bufferViewId);
        AddProperty(object, image);
    }

    void Material(Value& object, const glTF::Material& material) const
    {
        AddText(object, "name", material.name);
        const glTF::Material::PBRMetallicRoughness& pbr = material.pbrMetallicRoughness;
        Value metallicRoughness(rapidjson::kObjectType);
        // The comparisons are exact, so a factor of 0.999 is written. A NaN differs from every
        // number and so isn't skipped as a default: it reaches Number, which throws.
        if (pbr.baseColorFactor != DefaultBaseColor)
        {
            Add(metallicRoughness, "baseColorFactor", Numbers(&pbr.baseColorFactor.r, 4));
        }
        AddTextureInfo(metallicRoughness, "baseColorTexture", pbr.baseColorTexture);
        if (pbr.metallicFactor != DefaultFactor)
        {
            Add(metallicRoughness, "metallicFactor", Number(pbr.metallicFactor));
        }
        if (pbr.roughnessFactor != DefaultFactor)
        {
            Add(metallicRoughness, "roughnessFactor", Number(pbr.roughnessFactor));
        }
        AddTextureInfo(metallicRoughness, "metallicRoughnessTexture", pbr.metallicRoughnessTexture);
        AddProperty(metallicRoughness, pbr);
        // Tested after AddProperty, so extensions or extras alone are enough to keep the object.
        // With only metallicFactor changed to 0.5 the result is {"metallicFactor":0.5}; with
        // nothing changed the whole member is left out.
        if (metallicRoughness.MemberCount() > 0)
        {
            Add(object, "pbrMetallicRoughness", std::move(metallicRoughness));
        }
        AddTextureInfo(object, "normalTexture", material.normalTexture);
        AddTextureInfo(object, "occlusionTexture", material.occlusionTexture);
        AddTextureInfo(object, "emissiveTexture", material.emissiveTexture);
        // The omitted value must be glTF's default, black, so this relies on Color3() being black.
        if (material.emissiveFactor != Color3())
        {
            Add(object, "emissiveFactor", Numbers(&material.emissiveFactor.r, 3));
        }
        if (material.alphaMode != AlphaMode::Opaque)
        {
            Add(object, "alphaMode", Value(rapidjson::StringRef(EnumText::Name(material.alphaMode))));
        }
        if (material.alphaCutoff != DefaultAlphaCutoff)
        {
            // Readers take a cutoff without a mode, but it has no effect there: the caller's mistake.
            if (material.alphaMode == AlphaMode::Opaque)
            {
                throw GLTFValidationException("Material " + material.id + " has an alphaCutoff but no alphaMode");
            }
            Add(object, "alphaCutoff", Number(material.alphaCutoff));
        }
        if (material.doubleSided)
        {
            Add(object, "doubleSided", Value(true));
        }
        AddProperty(object, material);
    }

    template <class T>
    void AddTextureInfo(Value& object, const char* name, const T& info) const
    {
        // An empty index means no texture, and then the coordinate set, scale, strength,
        // extensions and extras are dropped with it.
        if (info.index.empty())
        {
            return;
        }
        Value entry(rapidjson::kObjectType);
        Add(entry, "index", Value(Index(m_document.textures, info.index)));
        if (info.texCoord != 0)
        {
            Add(entry, "texCoord", Value(static_cast<uint64_t>(info.texCoord)));
        }
        // A plain if would not compile: scale is read for normal textures and strength for
        // occlusion textures, and the other types needn't have them.
        if constexpr (std::is_same_v<T, NormalTextureInfo>)
        {
            if (info.scale != DefaultTextureScale)
            {
                Add(entry, "scale", Number(info.scale));
            }
        }
        if constexpr (std::is_same_v<T, OcclusionTextureInfo>)
        {
            if (info.strength != DefaultFactor)
            {
                Add(entry, "strength", Number(info.strength));
            }
        }
        AddProperty(entry, info);
        Add(object, name, std::move(entry));
    }

    void Mesh(Value& object, const glTF::Mesh& mesh) const
    {
        AddText(object, "name", mesh.name);
        // Required by glTF, so the array is added even when the mesh has no primitives.
        Value primitives(rapidjson::kArrayType);
        for (const MeshPrimitive& primitive : mesh.primitives)
        {
            primitives.PushBack(Object(primitive, &JsonBuilder::Primitive), m_allocator);
        }
        Add(object, "primitives", std::move(primitives));
        AddNumbers(object, "weights", mesh.weights);
        AddProperty(object, mesh);
    }

    void Primitive(Value& object, const MeshPrimitive& primitive) const
    {
        Add(object, "attributes", Attributes(primitive.attributes));
        AddReference(object, "indices", m_document.accessors, primitive.indicesAccessorId);
        AddReference(object, "material", m_document.materials, primitive.materialId);
        AddCodeUnless(object, "mode", primitive.mode, DefaultMode);
        // The order of the targets is kept because the weights of the mesh and of its nodes pair
        // with them by position.
        AddList(object, "targets", primitive.targets, [&](const auto& target) { return Attributes(target); });
        AddProperty(object, primitive);
    }

    void Node(Value& object, const glTF::Node& node) const
    {
        AddText(object, "name", node.name);
        AddReferences(object, "children", m_document.nodes, node.children);
        AddReference(object, "mesh", m_document.meshes, node.meshId);
        AddReference(object, "camera", m_document.cameras, node.cameraId);
        AddReference(object, "skin", m_document.skins, node.skinId);
        AddNumbers(object, "weights", node.weights);
        // Relies on Matrix4() being the identity, glTF's default, just as the rotation test relies
        // on Quaternion(). The matrix and the separate parts are tested independently; glTF allows
        // a node one form or the other, so the caller must set just one.
        if (node.matrix != Matrix4())
        {
            Add(object, "matrix", Numbers(node.matrix.values.data(), node.matrix.values.size()));
        }
        if (node.rotation != Quaternion())
        {
            // glTF stores x, y, z, w, so the members of Quaternion must lie in that order.
            Add(object, "rotation", Numbers(&node.rotation.x, 4));
        }
        // The neutral scale is all ones, so it needs its own constant, whereas translation
        // compares with a default Vector3.
        if (node.scale != DefaultScale)
        {
            Add(object, "scale", Numbers(&node.scale.x, 3));
        }
        if (node.translation != Vector3())
        {
            Add(object, "translation", Numbers(&node.translation.x, 3));
        }
        AddProperty(object, node);
    }

    void Sampler(Value& object, const glTF::Sampler& sampler) const
    {
        AddText(object, "name", sampler.name);
        // glTF gives the filters no default and leaves an unset one to the reader, so they are
        // optionals; the wrap modes have a default and are compared with it.
        AddCode(object, "magFilter", sampler.magFilter);
        AddCode(object, "minFilter", sampler.minFilter);
        AddCodeUnless(object, "wrapS", sampler.wrapS, DefaultWrap);
        AddCodeUnless(object, "wrapT", sampler.wrapT, DefaultWrap);
        AddProperty(object, sampler);
    }

    void Scene(Value& object, const glTF::Scene& scene) const
    {
        AddText(object, "name", scene.name);
        AddReferences(object, "nodes", m_document.nodes, scene.nodes);
        AddProperty(object, scene);
    }

    void Skin(Value& object, const glTF::Skin& skin) const
    {
        AddText(object, "name", skin.name);
        AddReference(object, "inverseBindMatrices", m_document.accessors, skin.inverseBindMatricesAccessorId);
        AddReference(object, "skeleton", m_document.nodes, skin.skeletonId);
        // The order matters: vertex joint attributes and the inverse bind matrices refer to joints
        // by their position in this list.
        AddReferences(object, "joints", m_document.nodes, skin.jointIds);
        AddProperty(object, skin);
    }

    void Texture(Value& object, const glTF::Texture& texture) const
    {
        AddText(object, "name", texture.name);
        // A texture may lack a source, as an extension can supply the image instead.
        AddReference(object, "source", m_document.images, texture.source);
        AddReference(object, "sampler", m_document.samplers, texture.sampler);
        AddProperty(object, texture);
    }

    const Document& m_document;
    const ExtensionSerializer& m_extensions;
    // In the builder that AddArray creates, this is the scratch pool, so a value belongs to the
    // pool of whichever builder made it.
    Allocator& m_allocator;
};

// Every extension named anywhere (extras aside) must be listed in extensionsUsed.
void CheckExtensionNames(const Value& value, const std::set<std::string>& used)
{
    // Walks the tree depth first and throws at the first unlisted name. Numbers, strings, booleans
    // and null end the recursion.
    if (value.IsArray())
    {
        for (const Value& element : value.GetArray())
        {
            CheckExtensionNames(element, used);
        }
        return;
    }
    if (!value.IsObject())
    {
        return;
    }
    for (const auto& member : value.GetObject())
    {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        // Extras are free application data, so an "extensions" member inside them says nothing
        // about glTF extensions.
        if (name == "extras")
        {
            continue;
        }
        if (name == "extensions" && member.value.IsObject())
        {
            for (const auto& extension : member.value.GetObject())
            {
                const std::string extensionName(extension.name.GetString(), extension.name.GetStringLength());
                if (used.count(extensionName) == 0)
                {
                    throw GLTFValidationException("Extension " + extensionName + " is not listed in extensionsUsed");
                }
            }
        }
        // The walk also enters the extensions themselves, so one nested inside another, or inside
        // a material's texture entry, is found too.
        CheckExtensionNames(member.value, used);
    }
}

// Reads the document's two lists, not the tree. With A used and both A and B required, it throws
// for B.
void CheckRequiredAreUsed(const Document& document)
{
    for (const std::string& name : document.extensionsRequired)
    {
        if (document.extensionsUsed.count(name) == 0)
        {
            throw GLTFValidationException("Required extension " + name + " is not listed in extensionsUsed");
        }
    }
}

// Names and uris that are not UTF-8 would make a file that no reader accepts. The
// writers cannot check this themselves (the pretty writer takes no write flags here).
bool IsUtf8(JsonStringBuffer& text)
{
    // A character cut off at the end is read in full: zero bytes keep those reads inside.
    constexpr size_t MaxContinuationBytes = 3;
    // Taken before the padding is added, so that the loop below stops at the end of the real text.
    const size_t length = text.GetSize();
    for (size_t i = 0; i < MaxContinuationBytes; ++i)
    {
        text.Put('\0');
    }
    // Validate copies what it reads to an output stream; the copy isn't needed, so this one drops
    // it.
    struct Discard
    {
        void Put(char) { }
    } discard;
    rapidjson::StringStream input(text.GetString());
    bool valid = true;
    while (valid && input.Tell() < length)
    {
        // Takes one whole character per call. If the text ends in the lone byte 0xE2, which
        // announces two more, the call reads two padding zeros, finds they are not continuation
        // bytes and returns false.
        valid = rapidjson::UTF8<>::Validate(input, discard);
    }
    // Removes the padding whether or not the text was valid; otherwise Write would return three
    // zero bytes at the end.
    text.Pop(MaxContinuationBytes);
    return valid;
}

// A template because RapidJSON's writers have no virtual functions: a pretty writer passed as its
// base class would lose its indentation.
template <class Writer>
std::string Write(const Value& root, Writer& writer, JsonStringBuffer& buffer)
{
    // Accept stops at the first writer call that fails and reports it.
    if (!root.Accept(writer) || !writer.IsComplete())
    {
        throw GLTFException("The JSON text could not be written");
    }
    // Checked on the written bytes, so this covers all names, values and extras at once.
    if (!IsUtf8(buffer))
    {
        throw GLTFException("The document holds text that is not UTF-8");
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

std::string Serialize(const Document& document, const ExtensionSerializer& extensions, SerializeFlags flags)
{
    // This document stays null and just lends its pool. It is declared before root and so
    // destroyed after it; the builder itself can be a temporary because the values live in the
    // pool.
    JsonDocument json;
    const Value root = JsonBuilder(document, extensions, json.GetAllocator()).Root();
    // The checks run before any writing. The names come first, so an unlisted extension is
    // reported as such even if the tree also breaks a schema rule.
    CheckRequiredAreUsed(document);
    CheckExtensionNames(root, document.extensionsUsed);
    SchemaValidator::Validate(root);

    JsonStringBuffer buffer;
    // An equality test, so any value other than Pretty gives compact text.
    if (flags == SerializeFlags::Pretty)
    {
        JsonPrettyWriter writer(buffer);
        return Write(root, writer, buffer);
    }
    JsonWriter writer(buffer);
    return Write(root, writer, buffer);
}

}} // namespace Microsoft::glTF

/*
 * Builds a Document from a JSON DOM that has already been validated. Builder walks each object
 * member by member: Members takes care of extras, extensions and names, and passes what is left to
 * a lambda that picks the field by member name. References between elements stay as id strings,
 * made from array indices by the same conversion that gives the elements their ids, and are not
 * resolved here. The static DocumentBuilder functions offer the same conversions to code outside
 * the file, and Members calls back into them for extensions.
 */
#include "DocumentBuilder.hxx"

#include "EnumText.hxx"
#include "JsonText.hxx"
#include "SchemaValidator.hxx"

#include <array>
#include <utility>

namespace Microsoft { namespace glTF {

namespace {

using Value = JsonValue;
using B = DocumentBuilder;

// The view borrows the DOM's characters, so it must be copied to outlive the DOM. Passing the
// length keeps text that contains a zero character whole.
std::string_view Text(const Value& value)
{
    return std::string_view(value.GetString(), value.GetStringLength());
}

// A validated integer: held as an integer, or as a double with an integral value.
uint64_t Unsigned(const Value& value)
{
    // The text 3.0 is held as a double and gives 3. Integers take the first path, because a double
    // cannot hold all of those above 2^53 exactly.
    return value.IsUint64() ? value.GetUint64() : static_cast<uint64_t>(value.GetDouble());
}

// Goes through Unsigned, so 3 and 3.0 both become "3" and name the same element.
std::string IdText(const Value& value)
{
    return std::to_string(Unsigned(value));
}

// GetDouble accepts integers too, so a factor written as 1 reads the same as 1.0. Narrowing to
// float rounds to the nearest value a float can hold.
float Float(const Value& value)
{
    return static_cast<float>(value.GetDouble());
}

// Keeps the order and length of the array; an empty array gives an empty vector.
std::vector<float> Floats(const Value& numbers)
{
    std::vector<float> result;
    result.reserve(numbers.Size());
    for (const Value& number : numbers.GetArray())
    {
        result.push_back(Float(number));
    }
    return result;
}

// A validated array of N numbers.
template <size_t N>
std::array<float, N> FixedFloats(const Value& numbers)
{
    // Left uninitialized until the loop fills it, so `numbers` must hold at least N elements.
    // Elements after the first N are not read.
    std::array<float, N> result;
    for (size_t i = 0; i < N; ++i)
    {
        result[i] = Float(numbers[static_cast<rapidjson::SizeType>(i)]);
    }
    return result;
}

Vector3 ToVector3(const Value& numbers)
{
    const auto v = FixedFloats<3>(numbers);
    return {v[0], v[1], v[2]};
}

Color3 ToColor3(const Value& numbers)
{
    const auto c = FixedFloats<3>(numbers);
    return {c[0], c[1], c[2]};
}

Color4 ToColor4(const Value& numbers)
{
    const auto c = FixedFloats<4>(numbers);
    return {c[0], c[1], c[2], c[3]};
}

// Keeps the order of the file and any repeated index: [4, 1] becomes "4", "1".
std::vector<std::string> Ids(const Value& ids)
{
    std::vector<std::string> result;
    result.reserve(ids.Size());
    for (const Value& id : ids.GetArray())
    {
        result.push_back(IdText(id));
    }
    return result;
}

// The set sorts the names and merges repeated ones, so the order of the file is not kept.
std::set<std::string> Names(const Value& names)
{
    std::set<std::string> result;
    for (const Value& name : names.GetArray())
    {
        result.emplace(Text(name));
    }
    return result;
}

// Maps attribute names to accessor ids: {"POSITION": 0, "NORMAL": 1} gives POSITION "0" and NORMAL
// "1". It serves both the attributes of a primitive and its morph targets.
std::map<std::string, std::string> Attributes(const Value& attributes)
{
    std::map<std::string, std::string> result;
    for (auto member = attributes.MemberBegin(); member != attributes.MemberEnd(); ++member)
    {
        result.emplace(Text(member->name), IdText(member->value));
    }
    return result;
}

// For enumerations that the file writes as integers. The cast does not check that E has an
// enumerator with that value, so this has to be settled by validation beforehand.
template <class E>
E Enumerated(const Value& value)
{
    return static_cast<E>(Unsigned(value));
}

// For enumerations that the file writes as text. Nothing here looks at whether the text matched an
// enumerator, so it must have been validated.
template <class E>
E Named(const Value& value)
{
    E result{};
    EnumText::Parse(Text(value), result);
    return result;
}

// Calls `visit(name, value)` for each member of the object.
template <class Visit>
void ForEachMember(const Value& object, Visit visit)
{
    // Visits members in the order the DOM holds them. The name passed on is a view into the DOM,
    // valid for as long as the DOM is.
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
    {
        visit(Text(member->name), member->value);
    }
}

// Elements of the document's arrays have a name; other properties do not.
bool ReadName(std::string_view member, const Value& value, glTFChildOfRootProperty& element)
{
    // The result tells Members whether the member is dealt with: true keeps it from reaching the
    // element's own reader.
    if (member != "name")
    {
        return false;
    }
    element.name = Text(value);
    return true;
}

// Chosen by overload resolution for properties that are not glTFChildOfRootProperty. Returning
// false sends a "name" member on to the reader, as for any other member.
bool ReadName(std::string_view, const Value&, glTFProperty&)
{
    return false;
}

// Reads elements member by member.
class Builder
{
public:
    // Keeps a reference to `extensions`, which therefore has to outlive the builder.
    explicit Builder(const ExtensionDeserializer& extensions) : m_extensions(extensions) { }

    Document Build(const Value& root) const;

private:
    // Reads the members every property has and calls `read(name, value)` for the others.
    template <class T, class Read>
    void Members(const Value& object, const JsonLocation& where, T& property, Read read) const
    {
        // Points into the DOM once the member is found, and stays null for an object without
        // extensions. Extensions are held back until the loop ends, so their handlers run after
        // the other members are read, wherever the member stands in the object.
        const Value* extensions = nullptr;
        ForEachMember(object, [&](std::string_view name, const Value& value) {
            if (name == "extras")
            {
                property.extras = JsonText::Write(value);
            }
            else if (name == "extensions")
            {
                extensions = &value;
            }
            else if (!ReadName(name, value, property))
            {
                read(name, value);
            }
        });
        if (extensions)
        {
            // typeid(T) names the static type of the property as the owner, so one extension name
            // can have different handlers on, say, a material and a node.
            B::ReadExtensions(*extensions, typeid(T), m_extensions, JsonLocation(where, "extensions"), property);
        }
    }

    // Reads one of the document's top-level arrays into its container. `read` is the Builder
    // method for one element, called through a member pointer.
    template <class T, class Read>
    void ReadArray(const Value& elements, const JsonLocation& where, IndexedContainer<const T>& container,
                   Read read) const
    {
        container.Reserve(elements.Size());
        for (rapidjson::SizeType i = 0; i < elements.Size(); ++i)
        {
            const JsonLocation at(where, i);
            // Starts from the type's defaults, which stay in place for members that the JSON
            // leaves out.
            T element;
            // The id is the array index as text, in the form IdText gives references. The third
            // mesh gets "2", and a node with "mesh": 2 gets meshId "2", so the two match. Changing
            // one conversion without the other would break the links.
            element.id = std::to_string(i);
            (this->*read)(elements[i], at, element);
            // Appended only once it is complete, so the container receives the element with its id
            // already set.
            container.Append(std::move(element));
        }
    }

    // The elements of a list inside an element, which have no ids of their own.
    template <class T>
    void ReadList(const Value& elements, const JsonLocation& where, std::vector<T>& list,
                  void (Builder::*read)(const Value&, const JsonLocation&, T&) const) const
    {
        // Creates all the elements first, because the loop fills list[i] in place. Whatever the
        // list held before is replaced, and an empty array leaves it empty.
        list.assign(elements.Size(), T());
        for (rapidjson::SizeType i = 0; i < elements.Size(); ++i)
        {
            (this->*read)(elements[i], JsonLocation(where, i), list[i]);
        }
    }

    // Returns a T with the members common to texture references filled in. Members that only a
    // derived type has, such as a scale or strength, are left at their defaults for the caller to
    // read.
    template <class T>
    T TextureInfo(const Value& value, const JsonLocation& where) const
    {
        T info;
        // T is passed separately because the callee sees only a TextureInfo reference; without it,
        // an extension on a normal texture would be looked up under the base type.
        B::ReadTextureInfo(value, typeid(T), m_extensions, where, info);
        return info;
    }

    // Several methods share their name with the type they read. Inside the class the plain name
    // finds the method, so those types are written with glTF:: in front.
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

    void Sparse(const Value& object, const JsonLocation& where, AccessorSparse& sparse) const;
    void Channel(const Value& object, const JsonLocation& where, AnimationChannel& channel) const;
    void AnimationSampler(const Value& object, const JsonLocation& where, glTF::AnimationSampler& sampler) const;
    void Perspective(const Value& object, const JsonLocation& where, glTF::Camera::Perspective& projection) const;
    void Orthographic(const Value& object, const JsonLocation& where, glTF::Camera::Orthographic& projection) const;
    void Pbr(const Value& object, const JsonLocation& where, glTF::Material::PBRMetallicRoughness& pbr) const;

    const ExtensionDeserializer& m_extensions;
};

// The members may come in any order: a node can refer to a mesh that is read later, because only
// the id is stored. Names without a branch are skipped.
Document Builder::Build(const Value& root) const
{
    Document document;
    // A default-constructed location stands for the root; the nested ones are made from it as the
    // reading goes deeper.
    const JsonLocation where;
    Members(root, where, document, [&](std::string_view name, const Value& value) {
        // Ties the current value and its location to a container and a reading method, so that
        // each array below needs only one line. It is generic because each container has its own
        // element type.
        auto array = [&](auto& container, auto read) { ReadArray(value, JsonLocation(where, name), container, read); };
        if (name == "asset")
            Asset(value, JsonLocation(where, "asset"), document.asset);
        else if (name == "accessors")
            array(document.accessors, &Builder::Accessor);
        else if (name == "animations")
            array(document.animations, &Builder::Animation);
        else if (name == "buffers")
            array(document.buffers, &Builder::Buffer);
        else if (name == "bufferViews")
            array(document.bufferViews, &Builder::BufferView);
        else if (name == "cameras")
            array(document.cameras, &Builder::Camera);
        else if (name == "images")
            array(document.images, &Builder::Image);
        else if (name == "materials")
            array(document.materials, &Builder::Material);
        else if (name == "meshes")
            array(document.meshes, &Builder::Mesh);
        else if (name == "nodes")
            array(document.nodes, &Builder::Node);
        else if (name == "samplers")
            array(document.samplers, &Builder::Sampler);
        else if (name == "scenes")
            array(document.scenes, &Builder::Scene);
        else if (name == "skins")
            array(document.skins, &Builder::Skin);
        else if (name == "textures")
            array(document.textures, &Builder::Texture);
        else if (name == "scene")
            document.defaultSceneId = IdText(value);
        else if (name == "extensionsUsed")
            document.extensionsUsed = Names(value);
        else if (name == "extensionsRequired")
            document.extensionsRequired = Names(value);
    });
    return document;
}

// The version strings are stored as written; they are neither compared nor split into numbers
// here.
void Builder::Asset(const Value& object, const JsonLocation& where, glTF::Asset& asset) const
{
    Members(object, where, asset, [&](std::string_view name, const Value& value) {
        if (name == "version")
            asset.version = Text(value);
        else if (name == "minVersion")
            asset.minVersion = Text(value);
        else if (name == "generator")
            asset.generator = Text(value);
        else if (name == "copyright")
            asset.copyright = Text(value);
    });
}

// Missing members keep the defaults of the accessor. The component type is written as a number and
// the element type as text, hence the two different conversions.
void Builder::Accessor(const Value& object, const JsonLocation& where, glTF::Accessor& accessor) const
{
    Members(object, where, accessor, [&](std::string_view name, const Value& value) {
        if (name == "bufferView")
            accessor.bufferViewId = IdText(value);
        else if (name == "byteOffset")
            accessor.byteOffset = Unsigned(value);
        else if (name == "componentType")
            accessor.componentType = Enumerated<ComponentType>(value);
        else if (name == "normalized")
            accessor.normalized = value.GetBool();
        else if (name == "count")
            accessor.count = Unsigned(value);
        else if (name == "type")
            accessor.type = Named<AccessorType>(value);
        else if (name == "max")
            accessor.max = Floats(value);
        else if (name == "min")
            accessor.min = Floats(value);
        else if (name == "sparse")
            Sparse(value, JsonLocation(where, "sparse"), accessor.sparse);
    });
}

// One branch serves both parts of a sparse accessor, since each consists of a buffer view and an
// offset. The flag picks the fields that the inner lambda writes to.
void Builder::Sparse(const Value& object, const JsonLocation&, AccessorSparse& sparse) const
{
    ForEachMember(object, [&](std::string_view name, const Value& value) {
        if (name == "count")
        {
            sparse.count = Unsigned(value);
        }
        else if (name == "indices" || name == "values")
        {
            const bool indices = name == "indices";
            std::string& viewId = indices ? sparse.indicesBufferViewId : sparse.valuesBufferViewId;
            uint64_t& offset = indices ? sparse.indicesByteOffset : sparse.valuesByteOffset;
            ForEachMember(value, [&](std::string_view partName, const Value& part) {
                // Both targets were chosen above by reference, so the same two assignments fill
                // either the index fields or the value fields.
                if (partName == "bufferView")
                    viewId = IdText(part);
                else if (partName == "byteOffset")
                    offset = Unsigned(part);
                else if (partName == "componentType" && indices)
                    sparse.indicesComponentType = Enumerated<ComponentType>(part);
            });
        }
    });
}

// Channels and samplers are independent lists here, so it does not matter which of them the JSON
// gives first.
void Builder::Animation(const Value& object, const JsonLocation& where, glTF::Animation& animation) const
{
    Members(object, where, animation, [&](std::string_view name, const Value& value) {
        if (name == "channels")
            ReadList(value, JsonLocation(where, "channels"), animation.channels, &Builder::Channel);
        else if (name == "samplers")
            ReadList(value, JsonLocation(where, "samplers"), animation.samplers, &Builder::AnimationSampler);
    });
}

void Builder::Channel(const Value& object, const JsonLocation& where, AnimationChannel& channel) const
{
    Members(object, where, channel, [&](std::string_view name, const Value& value) {
        if (name == "sampler")
        {
            // Refers to a position in the samplers of the same animation, not to the document's
            // texture samplers: "1" means the second entry of animation.samplers.
            channel.samplerId = IdText(value);
        }
        else if (name == "target")
        {
            AnimationTarget& target = channel.target;
            // The target is a property of its own, so it goes through Members again and can carry
            // its own extras and extensions, looked up with AnimationTarget as the owner.
            Members(value, JsonLocation(where, "target"), target,
                    [&](std::string_view targetName, const Value& member) {
                        if (targetName == "node")
                            target.nodeId = IdText(member);
                        else if (targetName == "path")
                            target.path = Text(member);
                    });
        }
    });
}

// Interpolation is kept as text rather than turned into an enumeration, and input and output are
// accessor ids.
void Builder::AnimationSampler(const Value& object, const JsonLocation& where, glTF::AnimationSampler& sampler) const
{
    Members(object, where, sampler, [&](std::string_view name, const Value& value) {
        if (name == "input")
            sampler.inputAccessorId = IdText(value);
        else if (name == "interpolation")
            sampler.interpolation = Text(value);
        else if (name == "output")
            sampler.outputAccessorId = IdText(value);
    });
}

// Only the description is read. The uri is stored as text, and no data is loaded or decoded at
// this point.
void Builder::Buffer(const Value& object, const JsonLocation& where, glTF::Buffer& buffer) const
{
    Members(object, where, buffer, [&](std::string_view name, const Value& value) {
        if (name == "uri")
            buffer.uri = Text(value);
        else if (name == "byteLength")
            buffer.byteLength = Unsigned(value);
    });
}

// The stride is stored in 8 bits, which is enough because glTF limits it to 252.
void Builder::BufferView(const Value& object, const JsonLocation& where, glTF::BufferView& view) const
{
    Members(object, where, view, [&](std::string_view name, const Value& value) {
        if (name == "buffer")
            view.bufferId = IdText(value);
        else if (name == "byteOffset")
            view.byteOffset = Unsigned(value);
        else if (name == "byteLength")
            view.byteLength = Unsigned(value);
        else if (name == "byteStride")
            view.byteStride = static_cast<uint8_t>(Unsigned(value));
        else if (name == "target")
            view.target = Enumerated<BufferViewTarget>(value);
    });
}

// The type and the projections are read independently, so neither has to come first. A projection
// is assigned only if its member is present.
void Builder::Camera(const Value& object, const JsonLocation& where, glTF::Camera& camera) const
{
    Members(object, where, camera, [&](std::string_view name, const Value& value) {
        if (name == "type")
        {
            camera.type = Named<ProjectionType>(value);
        }
        else if (name == "perspective")
        {
            // Filled as a local first and then moved in, so the camera gets a projection only
            // after all of its members have been read.
            glTF::Camera::Perspective projection;
            Perspective(value, JsonLocation(where, "perspective"), projection);
            camera.perspective = std::move(projection);
        }
        else if (name == "orthographic")
        {
            glTF::Camera::Orthographic projection;
            Orthographic(value, JsonLocation(where, "orthographic"), projection);
            camera.orthographic = std::move(projection);
        }
    });
}

void Builder::Perspective(const Value& object, const JsonLocation& where, glTF::Camera::Perspective& projection) const
{
    Members(object, where, projection, [&](std::string_view name, const Value& value) {
        if (name == "aspectRatio")
            projection.aspectRatio = Float(value);
        else if (name == "yfov")
            projection.yfov = Float(value);
        else if (name == "zfar")
            projection.zfar = Float(value);
        else if (name == "znear")
            projection.znear = Float(value);
    });
}

void Builder::Orthographic(const Value& object, const JsonLocation& where, glTF::Camera::Orthographic& projection) const
{
    Members(object, where, projection, [&](std::string_view name, const Value& value) {
        if (name == "xmag")
            projection.xmag = Float(value);
        else if (name == "ymag")
            projection.ymag = Float(value);
        else if (name == "zfar")
            projection.zfar = Float(value);
        else if (name == "znear")
            projection.znear = Float(value);
    });
}

// An image refers to its data either by uri or by buffer view. Whichever is present is stored, and
// the pixels are not touched.
void Builder::Image(const Value& object, const JsonLocation& where, glTF::Image& image) const
{
    Members(object, where, image, [&](std::string_view name, const Value& value) {
        if (name == "uri")
            image.uri = Text(value);
        else if (name == "mimeType")
            image.mimeType = Text(value);
        else if (name == "bufferView")
            image.bufferViewId = IdText(value);
    });
}

void Builder::Material(const Value& object, const JsonLocation& where, glTF::Material& material) const
{
    Members(object, where, material, [&](std::string_view name, const Value& value) {
        // Made once per member, so that errors and extension handlers below a texture can be given
        // the full path to it.
        const JsonLocation at(where, name);
        if (name == "pbrMetallicRoughness")
        {
            Pbr(value, at, material.pbrMetallicRoughness);
        }
        else if (name == "normalTexture")
        {
            // This assignment replaces the whole texture info, so it must come before the scale is
            // set; the other way round would reset the scale to its default.
            material.normalTexture = TextureInfo<NormalTextureInfo>(value, at);
            // TextureInfo does not read this member, so it is looked up separately. If it is
            // missing, the default of the type stands.
            if (const Value* scale = SchemaValidator::Member(value, "scale"))
            {
                material.normalTexture.scale = Float(*scale);
            }
        }
        else if (name == "occlusionTexture")
        {
            // The same order as for the normal texture: the common part first, then the one member
            // that only this type has.
            material.occlusionTexture = TextureInfo<OcclusionTextureInfo>(value, at);
            if (const Value* strength = SchemaValidator::Member(value, "strength"))
            {
                material.occlusionTexture.strength = Float(*strength);
            }
        }
        else if (name == "emissiveTexture")
            material.emissiveTexture = TextureInfo<glTF::TextureInfo>(value, at);
        else if (name == "emissiveFactor")
            material.emissiveFactor = ToColor3(value);
        else if (name == "alphaMode")
            material.alphaMode = Named<AlphaMode>(value);
        else if (name == "alphaCutoff")
            material.alphaCutoff = Float(value);
        else if (name == "doubleSided")
            material.doubleSided = value.GetBool();
    });
}

// The factors and textures are optional on their own: a texture without a factor leaves the factor
// at its default.
void Builder::Pbr(const Value& object, const JsonLocation& where, glTF::Material::PBRMetallicRoughness& pbr) const
{
    Members(object, where, pbr, [&](std::string_view name, const Value& value) {
        const JsonLocation at(where, name);
        if (name == "baseColorFactor")
            pbr.baseColorFactor = ToColor4(value);
        else if (name == "baseColorTexture")
            pbr.baseColorTexture = TextureInfo<glTF::TextureInfo>(value, at);
        else if (name == "metallicFactor")
            pbr.metallicFactor = Float(value);
        else if (name == "roughnessFactor")
            pbr.roughnessFactor = Float(value);
        else if (name == "metallicRoughnessTexture")
            pbr.metallicRoughnessTexture = TextureInfo<glTF::TextureInfo>(value, at);
    });
}

// The primitives have no ids, so they are known by their position in the list.
void Builder::Mesh(const Value& object, const JsonLocation& where, glTF::Mesh& mesh) const
{
    Members(object, where, mesh, [&](std::string_view name, const Value& value) {
        if (name == "primitives")
            ReadList(value, JsonLocation(where, "primitives"), mesh.primitives, &Builder::Primitive);
        else if (name == "weights")
            mesh.weights = Floats(value);
    });
}

// Indices and material are stored as ids and keep their defaults when the primitive has none.
void Builder::Primitive(const Value& object, const JsonLocation& where, MeshPrimitive& primitive) const
{
    Members(object, where, primitive, [&](std::string_view name, const Value& value) {
        if (name == "attributes")
            primitive.attributes = Attributes(value);
        else if (name == "indices")
            primitive.indicesAccessorId = IdText(value);
        else if (name == "material")
            primitive.materialId = IdText(value);
        else if (name == "mode")
            primitive.mode = Enumerated<MeshMode>(value);
        else if (name == "targets")
        {
            // Morph targets are appended in file order, which has to be kept because glTF matches
            // them to the mesh weights by position.
            for (const Value& target : value.GetArray())
            {
                primitive.targets.push_back(Attributes(target));
            }
        }
    });
}

// The matrix and the separate scale, rotation and translation are stored as given; none is
// computed from the others here.
void Builder::Node(const Value& object, const JsonLocation& where, glTF::Node& node) const
{
    Members(object, where, node, [&](std::string_view name, const Value& value) {
        if (name == "children")
            node.children = Ids(value);
        else if (name == "mesh")
            node.meshId = IdText(value);
        else if (name == "camera")
            node.cameraId = IdText(value);
        else if (name == "skin")
            node.skinId = IdText(value);
        else if (name == "weights")
            node.weights = Floats(value);
        else if (name == "matrix")
            node.matrix.values = FixedFloats<16>(value);
        else if (name == "scale")
            node.scale = ToVector3(value);
        else if (name == "translation")
            node.translation = ToVector3(value);
        else if (name == "rotation")
        {
            // glTF lists a rotation as x, y, z, w, and the four are passed on in that order.
            const auto q = FixedFloats<4>(value);
            node.rotation = {q[0], q[1], q[2], q[3]};
        }
    });
}

// These members are integers in the file, so they use the numeric conversion. A missing filter or
// wrap mode keeps the default of the sampler.
void Builder::Sampler(const Value& object, const JsonLocation& where, glTF::Sampler& sampler) const
{
    Members(object, where, sampler, [&](std::string_view name, const Value& value) {
        if (name == "magFilter")
            sampler.magFilter = Enumerated<MagFilter>(value);
        else if (name == "minFilter")
            sampler.minFilter = Enumerated<MinFilter>(value);
        else if (name == "wrapS")
            sampler.wrapS = Enumerated<WrapMode>(value);
        else if (name == "wrapT")
            sampler.wrapT = Enumerated<WrapMode>(value);
    });
}

// Stores the ids of the listed nodes only; their children are found through the nodes themselves.
void Builder::Scene(const Value& object, const JsonLocation& where, glTF::Scene& scene) const
{
    Members(object, where, scene, [&](std::string_view name, const Value& value) {
        if (name == "nodes")
            scene.nodes = Ids(value);
    });
}

// The order of the joints must be kept: vertex data and the inverse bind matrices refer to joints
// by their position in this list.
void Builder::Skin(const Value& object, const JsonLocation& where, glTF::Skin& skin) const
{
    Members(object, where, skin, [&](std::string_view name, const Value& value) {
        if (name == "inverseBindMatrices")
            skin.inverseBindMatricesAccessorId = IdText(value);
        else if (name == "skeleton")
            skin.skeletonId = IdText(value);
        else if (name == "joints")
            skin.jointIds = Ids(value);
    });
}

// Both members are references: the source is the id of an image and the sampler is the id of one
// of the document's samplers.
void Builder::Texture(const Value& object, const JsonLocation& where, glTF::Texture& texture) const
{
    Members(object, where, texture, [&](std::string_view name, const Value& value) {
        if (name == "source")
            texture.source = IdText(value);
        else if (name == "sampler")
            texture.sampler = IdText(value);
    });
}

} // namespace

// The builder is a temporary that lives only for this call, so its reference to `extensions` does
// not outlast the argument.
Document DocumentBuilder::Build(const Value& root, const ExtensionDeserializer& extensions)
{
    return Builder(extensions).Build(root);
}

// Reads just the extras and extensions, for callers that handle the remaining members themselves.
// The owner is given at run time here, whereas Members takes it from its template argument.
void DocumentBuilder::ReadProperty(const Value& object, std::type_index owner, const ExtensionDeserializer& extensions,
                                   const JsonLocation& where, glTFProperty& property)
{
    ForEachMember(object, [&](std::string_view name, const Value& value) {
        if (name == "extras")
        {
            property.extras = JsonText::Write(value);
        }
        else if (name == "extensions")
        {
            ReadExtensions(value, owner, extensions, JsonLocation(where, "extensions"), property);
        }
    });
}

// Sorts the extensions of one property into two kinds: those with a handler registered for this
// name and owner become objects, and the others are kept as JSON text.
void DocumentBuilder::ReadExtensions(const Value& objects, std::type_index owner,
                                     const ExtensionDeserializer& extensions, const JsonLocation& where,
                                     glTFProperty& property)
{
    ForEachMember(objects, [&](std::string_view memberName, const Value& value) {
        // Copied into a string because the name is used for the lookup and the location and may be
        // moved into the map.
        std::string name(memberName);
        if (const ExtensionDeserializer::Handler* handler = extensions.Find(name, owner))
        {
            // The handler gets the location as text, and also the deserializer itself, so it can
            // read extensions nested inside its own object.
            property.SetExtension((*handler)(value, JsonLocation(where, name).ToString(), extensions));
        }
        else
        {
            // Keeps an extension nobody handles under its name instead of dropping it, so its
            // content is still there for the user of the document.
            property.extensions.emplace(std::move(name), JsonText::Write(value));
        }
    });
}

// Passes over the object twice: once for extras and extensions, and once for the two members that
// texture references share. Others, such as a scale, are ignored here and left to the caller.
void DocumentBuilder::ReadTextureInfo(const Value& value, std::type_index owner,
                                      const ExtensionDeserializer& extensions, const JsonLocation& where,
                                      TextureInfo& info)
{
    ReadProperty(value, owner, extensions, where, info);
    ForEachMember(value, [&](std::string_view name, const Value& member) {
        if (name == "index")
            info.index = IdText(member);
        else if (name == "texCoord")
            info.texCoord = Unsigned(member);
    });
}

// The value must be a validated non-negative integer, as nothing is checked here.
uint64_t DocumentBuilder::ReadUnsigned(const Value& value)
{
    return Unsigned(value);
}

// An empty string means that the member is missing. It cannot be confused with the first element,
// whose id is "0".
std::string DocumentBuilder::ReadId(const Value& object, std::string_view name)
{
    const Value* member = SchemaValidator::Member(object, name);
    return member ? IdText(*member) : std::string();
}

// `absent` is returned only when the member is missing; a member that is present with the value 0
// gives 0.
float DocumentBuilder::ReadFloat(const Value& object, std::string_view name, float absent)
{
    const Value* member = SchemaValidator::Member(object, name);
    return member ? Float(*member) : absent;
}

// A color that is present must have four numbers, since it replaces `absent` as a whole and is not
// merged with it.
Color4 DocumentBuilder::ReadColor4(const Value& object, std::string_view name, const Color4& absent)
{
    const Value* member = SchemaValidator::Member(object, name);
    return member ? ToColor4(*member) : absent;
}

// Like ReadColor4, but reads three numbers; a fourth would be ignored.
Color3 DocumentBuilder::ReadColor3(const Value& object, std::string_view name, const Color3& absent)
{
    const Value* member = SchemaValidator::Member(object, name);
    return member ? ToColor3(*member) : absent;
}

// Returns early for a missing member, because the conversion below needs an array of at least two
// numbers.
Vector2 DocumentBuilder::ReadVector2(const Value& object, std::string_view name, const Vector2& absent)
{
    const Value* member = SchemaValidator::Member(object, name);
    if (!member)
    {
        return absent;
    }
    const auto v = FixedFloats<2>(*member);
    return {v[0], v[1]};
}

}} // namespace Microsoft::glTF

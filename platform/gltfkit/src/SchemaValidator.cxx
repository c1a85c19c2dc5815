/*
 * Checks a parsed glTF tree against the structural rules of the format and throws
 * GLTFValidationException at the first broken one, naming the place and the rule. Validate starts
 * at the root and uses a table to hand each element of the top-level arrays to the check for its
 * kind. Those checks are built from small helpers that look up a member, test it and return it, or
 * null when an optional member is absent. Nothing is changed or remembered between calls. Ids are
 * tested as integers in range, not for whether the element they point to exists.
 */
#include "SchemaValidator.hxx"

#include "EnumText.hxx"

#include <gltfkit/GLTFValidationException.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Microsoft { namespace glTF {

namespace {

using Value = JsonValue;
using V = SchemaValidator;

constexpr uint64_t MinStride = 4;
constexpr uint64_t MaxStride = 252;
constexpr uint64_t StrideAlignment = 4;
constexpr size_t MaxBoundsItems = 16;
constexpr size_t MatrixItems = 16;
constexpr size_t QuaternionItems = 4;
constexpr size_t Vector3Items = 3;
constexpr size_t Color4Items = 4;
constexpr size_t Color3Items = 3;
constexpr unsigned ComponentTypes[] = {5120, 5121, 5122, 5123, 5125, 5126};
// A subset of the list above: 5120, 5122 and 5126 are not accepted for sparse indices.
constexpr unsigned SparseIndexComponentTypes[] = {5121, 5123, 5125};

// The view borrows from the JSON value and is valid only as long as the tree is left alone.
std::string_view Text(const Value& value)
{
    return std::string_view(value.GetString(), value.GetStringLength());
}

// Has to run before a member lookup, since RapidJSON's member functions require an object.
void Object(const Value& value, const JsonLocation& where)
{
    if (!value.IsObject())
    {
        V::Fail(where, "must be an object");
    }
}

// The member's value when present; checks that it is an object.
const Value* ObjectMember(const Value& object, std::string_view name, const JsonLocation& where)
{
    const Value* member = V::Member(object, name);
    if (member)
    {
        Object(*member, JsonLocation(where, name));
    }
    return member;
}

// When required is set, Required throws for a missing member, so a null result can only mean an
// optional one that is absent.
const Value* String(const Value& object, std::string_view name, const JsonLocation& where, bool required = false)
{
    const Value* member = required ? &V::Required(object, name, where) : V::Member(object, name);
    if (member && !member->IsString())
    {
        V::Fail(JsonLocation(where, name), "must be a string");
    }
    return member;
}

void Boolean(const Value& object, std::string_view name, const JsonLocation& where)
{
    const Value* member = V::Member(object, name);
    if (member && !member->IsBool())
    {
        V::Fail(JsonLocation(where, name), "must be a boolean");
    }
}

// An array of at least `minItems` elements.
const Value* Array(const Value& object, std::string_view name, const JsonLocation& where, size_t minItems,
                   bool required = false)
{
    // With required set the result is not null, which is why some callers dereference it at once.
    // IsArray is tested before Size, which is valid for arrays only.
    const Value* member = required ? &V::Required(object, name, where) : V::Member(object, name);
    if (member && (!member->IsArray() || member->Size() < minItems))
    {
        V::Fail(JsonLocation(where, name), "must be an array of at least " + std::to_string(minItems) + " elements");
    }
    return member;
}

// At least one glTF id, none twice.
void IdArray(const Value& object, std::string_view name, const JsonLocation& where, bool required = false)
{
    const Value* ids = Array(object, name, where, 1, required);
    if (!ids)
    {
        return;
    }
    const JsonLocation location(where, name);
    std::vector<uint64_t> seen;
    seen.reserve(ids->Size());
    for (rapidjson::SizeType i = 0; i < ids->Size(); ++i)
    {
        const Value& id = (*ids)[i];
        if (!V::IsInteger(id, 0, V::MaxId))
        {
            V::Fail(JsonLocation(location, i), "must be a glTF id");
        }
        // An id can be stored as an integer or as a double. Both become uint64_t, so 3 and 3.0
        // count as the same id.
        seen.push_back(id.IsUint64() ? id.GetUint64() : static_cast<uint64_t>(id.GetDouble()));
    }
    // Sorting puts equal ids side by side, so one pass over neighbours finds them: [4, 1, 4]
    // becomes [1, 4, 4].
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end())
    {
        V::Fail(location, "must not hold an id twice");
    }
}

// At least one string, none twice.
void UniqueStrings(const Value& object, std::string_view name, const JsonLocation& where)
{
    const Value* names = Array(object, name, where, 1);
    if (!names)
    {
        return;
    }
    const JsonLocation location(where, name);
    std::vector<std::string_view> seen;
    for (rapidjson::SizeType i = 0; i < names->Size(); ++i)
    {
        if (!(*names)[i].IsString())
        {
            V::Fail(JsonLocation(location, i), "must be a string");
        }
        // The views point into the tree, so no name is copied, and only the views are reordered by
        // the sort.
        seen.push_back(Text((*names)[i]));
    }
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end())
    {
        V::Fail(location, "must not hold a name twice");
    }
}

// The size of the table is deduced from the argument. Integer runs first, so the comparison always
// has a number to work on; comparing as doubles lets 5123.0 match 5123.
template <size_t N>
void IntegerOneOf(const Value& object, std::string_view name, const JsonLocation& where, const unsigned (&values)[N],
                  bool required = false)
{
    const Value* member = V::Integer(object, name, where, 0, V::MaxUInt32, required);
    if (member && std::find(std::begin(values), std::end(values), member->GetDouble()) == std::end(values))
    {
        V::Fail(JsonLocation(where, name), "is not one of the values the standard lists");
    }
}

// The enum type E selects which names are accepted. Only the success of the parse counts here; the
// parsed value is dropped.
template <class E>
const Value* NameOf(const Value& object, std::string_view name, const JsonLocation& where, bool required = false)
{
    const Value* member = String(object, name, where, required);
    E value;
    if (member && !EnumText::Parse(Text(*member), value))
    {
        V::Fail(JsonLocation(where, name), "is not one of the values the standard lists");
    }
    return member;
}

// A member that may only appear together with `other`.
void Dependency(const Value* member, std::string_view name, const Value* other, std::string_view otherName,
                const JsonLocation& where)
{
    // The rule works one way: for an accessor, byteOffset without bufferView fails, while
    // bufferView without byteOffset passes.
    if (member && !other)
    {
        V::Fail(JsonLocation(where, name), "needs " + std::string(otherName) + " beside it");
    }
}

// major "." minor, each of digits.
bool IsVersion(std::string_view text)
{
    // Compares with '0' and '9' directly, so the result does not depend on the locale. An empty
    // part is not a number.
    auto isNumber = [](std::string_view digits) {
        return !digits.empty()
            && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Splits at the first dot. "2.0" passes; "2" has no dot, "2." has an empty minor part, and
    // "2.0.1" leaves "0.1" as minor, whose dot is not a digit.
    const size_t dot = text.find('.');
    return dot != std::string_view::npos && isNumber(text.substr(0, dot)) && isNumber(text.substr(dot + 1));
}

// Compares numbers written in digits of any length: <0, 0 or >0.
int CompareDigits(std::string_view a, std::string_view b)
{
    // Drops leading zeros; a number made only of zeros becomes empty, so "0" and "00" are equal.
    const auto significant = [](std::string_view digits) {
        const size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    // Without leading zeros the longer number is the larger, and numbers of one length order like
    // text. "010" against "9" becomes "10" against "9" and gives 1. No conversion to an integer
    // takes place, so long versions cannot overflow.
    return a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
}

// Whether the version is later than `other`; both are versions.
bool IsLater(std::string_view version, std::string_view other)
{
    // Both texts must have passed IsVersion, since the positions of the dots are used unchecked.
    // "2.10" is later than "2.9": the majors are equal and 10 is greater than 9.
    const size_t dot = version.find('.');
    const size_t otherDot = other.find('.');
    const int major = CompareDigits(version.substr(0, dot), other.substr(0, otherDot));
    return major != 0 ? major > 0 : CompareDigits(version.substr(dot + 1), other.substr(otherDot + 1)) > 0;
}

const Value* Version(const Value& object, std::string_view name, const JsonLocation& where, bool required = false)
{
    const Value* member = String(object, name, where, required);
    if (member && !IsVersion(Text(*member)))
    {
        V::Fail(JsonLocation(where, name), "must be a version of the form major.minor");
    }
    return member;
}

// Builds the message for Number and Numbers. An infinite bound stands for no bound and is left
// out; the range 0 to 1 reads "at least 0.000000, at most 1.000000".
std::string NumberRule(double min, double max)
{
    std::string rule = "must be a number that a float holds";
    if (min != -HUGE_VAL)
    {
        rule += ", at least " + std::to_string(min);
    }
    if (max != HUGE_VAL)
    {
        rule += ", at most " + std::to_string(max);
    }
    return rule;
}

// The common start of the check for each kind of top-level array element. The value must already
// be known to be an object.
void CheckChildOfRoot(const Value& value, const JsonLocation& where)
{
    V::CheckProperty(value, where);
    String(value, "name", where);
}

// An object with at least one member, each a glTF id.
void CheckAttributes(const Value& attributes, const JsonLocation& where)
{
    // Used for the attributes of a primitive and for each of its morph targets. It tests the type
    // itself, so callers need not do so first.
    if (!attributes.IsObject() || attributes.MemberCount() == 0)
    {
        V::Fail(where, "must be an object with at least one member");
    }
    for (auto member = attributes.MemberBegin(); member != attributes.MemberEnd(); ++member)
    {
        if (!V::IsInteger(member->value, 0, V::MaxId))
        {
            V::Fail(JsonLocation(where, Text(member->name)), "must be a glTF id");
        }
    }
}

void CheckAsset(const Value& asset, const JsonLocation& where)
{
    V::CheckProperty(asset, where);
    const Value* version = Version(asset, "version", where, true);
    const Value* minVersion = Version(asset, "minVersion", where);
    // Both versions have been checked for their form by now, and version is required, so it can be
    // dereferenced. A minVersion of 2.1 beside version 2.0 fails; equal versions pass.
    if (minVersion && IsLater(Text(*minVersion), Text(*version)))
    {
        V::Fail(JsonLocation(where, "minVersion"), "must not be later than version");
    }
    String(asset, "generator", where);
    String(asset, "copyright", where);
}

// Covers both halves of a sparse accessor. They differ in componentType, which the indices must
// have and which is not checked for the values.
void CheckSparsePart(const Value& part, const JsonLocation& where, bool indices)
{
    V::CheckProperty(part, where);
    V::Id(part, "bufferView", where, true);
    V::Integer(part, "byteOffset", where, 0, V::MaxSize);
    if (indices)
    {
        IntegerOneOf(part, "componentType", where, SparseIndexComponentTypes, true);
    }
}

void CheckSparse(const Value& sparse, const JsonLocation& where)
{
    V::CheckProperty(sparse, where);
    V::Integer(sparse, "count", where, 1, V::MaxSize, true);
    const Value& indices = V::Required(sparse, "indices", where);
    // CheckSparsePart looks up members straight away, so the type has to be settled here.
    Object(indices, JsonLocation(where, "indices"));
    CheckSparsePart(indices, JsonLocation(where, "indices"), true);
    const Value& values = V::Required(sparse, "values", where);
    Object(values, JsonLocation(where, "values"));
    CheckSparsePart(values, JsonLocation(where, "values"), false);
}

void CheckAccessor(const Value& accessor, const JsonLocation& where)
{
    CheckChildOfRoot(accessor, where);
    const Value* view = V::Id(accessor, "bufferView", where);
    const Value* offset = V::Integer(accessor, "byteOffset", where, 0, V::MaxSize);
    // An offset has no meaning without a view to apply it to. The view itself is optional.
    Dependency(offset, "byteOffset", view, "bufferView", where);
    IntegerOneOf(accessor, "componentType", where, ComponentTypes, true);
    Boolean(accessor, "normalized", where);
    V::Integer(accessor, "count", where, 1, V::MaxSize, true);
    NameOf<AccessorType>(accessor, "type", where, true);
    // The bounds may have 1 to 16 numbers, whatever the accessor's type is.
    V::Numbers(accessor, "max", where, 1, MaxBoundsItems);
    V::Numbers(accessor, "min", where, 1, MaxBoundsItems);
    if (const Value* sparse = ObjectMember(accessor, "sparse", where))
    {
        CheckSparse(*sparse, JsonLocation(where, "sparse"));
    }
}

// Gives each element a location with its index, so that a failure names the exact one. The check
// can rely on getting an object. The location lives only for one turn of the loop, so a check must
// not keep it.
template <class Check>
void EachObject(const Value& array, const JsonLocation& where, Check check)
{
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i)
    {
        const JsonLocation location(where, i);
        Object(array[i], location);
        check(array[i], location);
    }
}

void CheckAnimation(const Value& animation, const JsonLocation& where)
{
    CheckChildOfRoot(animation, where);
    // The dereference is sound because a required array is either returned or has thrown.
    const Value& channels = *Array(animation, "channels", where, 1, true);
    EachObject(channels, JsonLocation(where, "channels"), [](const Value& channel, const JsonLocation& at) {
        V::CheckProperty(channel, at);
        V::Id(channel, "sampler", at, true);
        const Value& target = V::Required(channel, "target", at);
        const JsonLocation targetAt(at, "target");
        Object(target, targetAt);
        V::CheckProperty(target, targetAt);
        // The node is optional. The path must be there, but any string passes, as with
        // interpolation below.
        V::Id(target, "node", targetAt);
        String(target, "path", targetAt, true);
    });
    const Value& samplers = *Array(animation, "samplers", where, 1, true);
    EachObject(samplers, JsonLocation(where, "samplers"), [](const Value& sampler, const JsonLocation& at) {
        V::CheckProperty(sampler, at);
        V::Id(sampler, "input", at, true);
        String(sampler, "interpolation", at);
        V::Id(sampler, "output", at, true);
    });
}

void CheckBuffer(const Value& buffer, const JsonLocation& where)
{
    CheckChildOfRoot(buffer, where);
    // The uri may be absent, as for a buffer held in the binary chunk of a GLB.
    String(buffer, "uri", where);
    V::Integer(buffer, "byteLength", where, 1, V::MaxSize, true);
}

void CheckBufferView(const Value& view, const JsonLocation& where)
{
    CheckChildOfRoot(view, where);
    V::Id(view, "buffer", where, true);
    V::Integer(view, "byteOffset", where, 0, V::MaxSize);
    V::Integer(view, "byteLength", where, 1, V::MaxSize, true);
    const Value* stride = V::Integer(view, "byteStride", where, MinStride, MaxStride);
    // Integer has already limited the stride to 4 to 252. 12 passes, while 14 leaves a remainder
    // of 2 and fails. GetDouble works for both ways in which the number can be stored.
    if (stride && std::fmod(stride->GetDouble(), StrideAlignment) != 0)
    {
        V::Fail(JsonLocation(where, "byteStride"), "must be a multiple of 4");
    }
    V::Integer(view, "target", where, 0, V::MaxUInt32);
}

void CheckCamera(const Value& camera, const JsonLocation& where)
{
    CheckChildOfRoot(camera, where);
    NameOf<ProjectionType>(camera, "type", where, true);
    const Value* perspective = ObjectMember(camera, "perspective", where);
    const Value* orthographic = ObjectMember(camera, "orthographic", where);
    // Finds both at once but does not compare the type name with the one that is present.
    if (perspective && orthographic)
    {
        V::Fail(where, "must not hold both perspective and orthographic");
    }
    // Number treats its lower bound as inclusive, so a strict limit needs this extra step. Number
    // has to run before GetDouble, which is valid for numbers only.
    auto positive = [](const Value& object, std::string_view name, const JsonLocation& at, bool required) {
        const Value* member = required ? &V::Required(object, name, at) : V::Member(object, name);
        V::Number(object, name, at);
        if (member && member->GetDouble() <= 0)
        {
            V::Fail(JsonLocation(at, name), "must be greater than 0");
        }
    };
    if (perspective)
    {
        const JsonLocation at(where, "perspective");
        V::CheckProperty(*perspective, at);
        positive(*perspective, "aspectRatio", at, false);
        positive(*perspective, "yfov", at, true);
        positive(*perspective, "zfar", at, false);
        positive(*perspective, "znear", at, true);
    }
    if (orthographic)
    {
        const JsonLocation at(where, "orthographic");
        V::CheckProperty(*orthographic, at);
        // A magnification may be negative but not 0. Required and Number come first, which makes
        // the dereference and GetDouble below valid.
        for (std::string_view magnification : {"xmag", "ymag"})
        {
            V::Required(*orthographic, magnification, at);
            V::Number(*orthographic, magnification, at);
            if (V::Member(*orthographic, magnification)->GetDouble() == 0)
            {
                V::Fail(JsonLocation(at, magnification), "must not be 0");
            }
        }
        positive(*orthographic, "zfar", at, true);
        V::Required(*orthographic, "znear", at);
        // Unlike znear in a perspective camera, this one may be 0.
        V::Number(*orthographic, "znear", at, 0);
    }
}

void CheckImage(const Value& image, const JsonLocation& where)
{
    CheckChildOfRoot(image, where);
    const Value* uri = String(image, "uri", where);
    const Value* view = V::Id(image, "bufferView", where);
    const Value* mimeType = String(image, "mimeType", where);
    // The negations turn the pointers into booleans, so the test is true when both members are
    // present and when both are missing.
    if (!uri == !view)
    {
        V::Fail(where, "must hold exactly one of uri and bufferView");
    }
    // A view has no header or file name to tell the format, so the type must be given. An image
    // with a uri may go without it.
    Dependency(view, "bufferView", mimeType, "mimeType", where);
}

void CheckMaterial(const Value& material, const JsonLocation& where)
{
    CheckChildOfRoot(material, where);
    if (const Value* pbr = ObjectMember(material, "pbrMetallicRoughness", where))
    {
        const JsonLocation at(where, "pbrMetallicRoughness");
        V::CheckProperty(*pbr, at);
        // A minimum equal to the maximum demands exactly that many numbers, here four, each within
        // [0, 1].
        V::Numbers(*pbr, "baseColorFactor", at, Color4Items, Color4Items, 0, 1);
        V::CheckTextureInfo(*pbr, "baseColorTexture", at);
        V::Number(*pbr, "metallicFactor", at, 0, 1);
        V::Number(*pbr, "roughnessFactor", at, 0, 1);
        V::CheckTextureInfo(*pbr, "metallicRoughnessTexture", at);
    }
    // This has to come before the lookup of scale, which needs normalTexture to be an object. The
    // occlusion texture below follows the same order.
    V::CheckTextureInfo(material, "normalTexture", where);
    if (V::Member(material, "normalTexture"))
    {
        V::Number(*V::Member(material, "normalTexture"), "scale", JsonLocation(where, "normalTexture"));
    }
    V::CheckTextureInfo(material, "occlusionTexture", where);
    if (V::Member(material, "occlusionTexture"))
    {
        V::Number(*V::Member(material, "occlusionTexture"), "strength", JsonLocation(where, "occlusionTexture"), 0, 1);
    }
    V::CheckTextureInfo(material, "emissiveTexture", where);
    V::Numbers(material, "emissiveFactor", where, Color3Items, Color3Items, 0, 1);
    NameOf<AlphaMode>(material, "alphaMode", where);
    // Has a lower bound only, so a cutoff above 1 passes.
    V::Number(material, "alphaCutoff", where, 0);
    Boolean(material, "doubleSided", where);
}

void CheckPrimitive(const Value& primitive, const JsonLocation& where)
{
    V::CheckProperty(primitive, where);
    CheckAttributes(V::Required(primitive, "attributes", where), JsonLocation(where, "attributes"));
    V::Id(primitive, "indices", where);
    V::Id(primitive, "material", where);
    // Accepts any integer that fits 32 bits; it is not compared with a list of modes.
    V::Integer(primitive, "mode", where, 0, V::MaxUInt32);
    if (const Value* targets = Array(primitive, "targets", where, 1))
    {
        const JsonLocation at(where, "targets");
        for (rapidjson::SizeType i = 0; i < targets->Size(); ++i)
        {
            // CheckAttributes rejects elements that are not objects, so EachObject is not needed
            // here.
            CheckAttributes((*targets)[i], JsonLocation(at, i));
        }
    }
}

void CheckMesh(const Value& mesh, const JsonLocation& where)
{
    CheckChildOfRoot(mesh, where);
    const Value& primitives = *Array(mesh, "primitives", where, 1, true);
    EachObject(primitives, JsonLocation(where, "primitives"), CheckPrimitive);
    // SIZE_MAX means no upper limit. The number of weights is not compared with the morph targets.
    V::Numbers(mesh, "weights", where, 1, SIZE_MAX);
}

void CheckNode(const Value& node, const JsonLocation& where)
{
    CheckChildOfRoot(node, where);
    V::Id(node, "camera", where);
    IdArray(node, "children", where);
    const Value* skin = V::Id(node, "skin", where);
    const Value* matrix = V::Numbers(node, "matrix", where, MatrixItems, MatrixItems);
    const Value* mesh = V::Id(node, "mesh", where);
    // Each component must lie in [-1, 1]; a component of 1.5 fails.
    const Value* rotation = V::Numbers(node, "rotation", where, QuaternionItems, QuaternionItems, -1, 1);
    const Value* scale = V::Numbers(node, "scale", where, Vector3Items, Vector3Items);
    const Value* translation = V::Numbers(node, "translation", where, Vector3Items, Vector3Items);
    const Value* weights = V::Numbers(node, "weights", where, 1, SIZE_MAX);
    // A skin and weights both act on a mesh, so neither may stand on a node without one.
    Dependency(skin, "skin", mesh, "mesh", where);
    Dependency(weights, "weights", mesh, "mesh", where);
    // A node gives its transform either as one matrix or as separate parts. Even a single part
    // beside the matrix is an error.
    if (matrix && (translation || rotation || scale))
    {
        V::Fail(JsonLocation(where, "matrix"), "must not appear together with translation, rotation or scale");
    }
}

void CheckSampler(const Value& sampler, const JsonLocation& where)
{
    CheckChildOfRoot(sampler, where);
    // The four members share one rule: an optional integer that fits 32 bits.
    for (std::string_view name : {"magFilter", "minFilter", "wrapS", "wrapT"})
    {
        V::Integer(sampler, name, where, 0, V::MaxUInt32);
    }
}

void CheckScene(const Value& scene, const JsonLocation& where)
{
    CheckChildOfRoot(scene, where);
    IdArray(scene, "nodes", where);
}

void CheckSkin(const Value& skin, const JsonLocation& where)
{
    CheckChildOfRoot(skin, where);
    V::Id(skin, "inverseBindMatrices", where);
    V::Id(skin, "skeleton", where);
    // The joints are the one required member: at least one id and no repeats.
    IdArray(skin, "joints", where, true);
}

void CheckTexture(const Value& texture, const JsonLocation& where)
{
    CheckChildOfRoot(texture, where);
    V::Id(texture, "sampler", where);
    V::Id(texture, "source", where);
}

using ElementCheck = void (*)(const Value&, const JsonLocation&);

// Ties each array name to the check for its elements. A new top-level array needs an entry here,
// since Validate does not report root members that it does not know.
constexpr std::pair<std::string_view, ElementCheck> TopLevelArrays[]
    = {{"accessors", CheckAccessor},     {"animations", CheckAnimation}, {"buffers", CheckBuffer},
       {"bufferViews", CheckBufferView}, {"cameras", CheckCamera},       {"images", CheckImage},
       {"materials", CheckMaterial},     {"meshes", CheckMesh},          {"nodes", CheckNode},
       {"samplers", CheckSampler},       {"scenes", CheckScene},         {"skins", CheckSkin},
       {"textures", CheckTexture}};

} // namespace

// The root is shown to be an object before any lookup, and the asset is checked ahead of the
// arrays, so an error in it is reported first.
void SchemaValidator::Validate(const Value& root)
{
    const JsonLocation where;
    Object(root, where);
    CheckProperty(root, where);
    const Value& asset = Required(root, "asset", where);
    Object(asset, JsonLocation(where, "asset"));
    CheckAsset(asset, JsonLocation(where, "asset"));
    for (const auto& [name, check] : TopLevelArrays)
    {
        // An absent array is skipped, but an empty one fails because at least one element is asked
        // for.
        if (const Value* elements = Array(root, name, where, 1))
        {
            EachObject(*elements, JsonLocation(where, name), check);
        }
    }
    UniqueStrings(root, "extensionsUsed", where);
    UniqueStrings(root, "extensionsRequired", where);
    const Value* scene = Id(root, "scene", where);
    // Demands that scenes exists but does not compare the index with its length.
    Dependency(scene, "scene", Member(root, "scenes"), "scenes", where);
}

// A linear search, so the cost grows with the number of members. The value must be an object. If a
// name occurs twice, the first one is returned.
const Value* SchemaValidator::Member(const Value& object, std::string_view name)
{
    // Names of one length are common, so the first character is compared before the rest.
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
    {
        const Value& key = member->name;
        if (key.GetStringLength() != name.size())
        {
            continue;
        }
        const char* text = key.GetString();
        // An empty name has already matched by length and must not be indexed. For a name of one
        // character memcmp compares zero bytes and gives 0.
        if (name.empty() || (text[0] == name[0] && std::memcmp(text + 1, name.data() + 1, name.size() - 1) == 0))
        {
            return &member->value;
        }
    }
    return nullptr;
}

// Does not return. Required dereferences its pointer after calling this, and other checks go on as
// if the rule held, so it must keep throwing.
void SchemaValidator::Fail(const JsonLocation& where, const std::string& rule)
{
    throw GLTFValidationException("Invalid glTF at '" + where.ToString() + "': " + rule);
}

// Extensions are checked only for being objects, whatever their names; their contents are left to
// the readers of the extensions.
void SchemaValidator::CheckProperty(const Value& value, const JsonLocation& where)
{
    const Value* extensions = ObjectMember(value, "extensions", where);
    if (!extensions)
    {
        return;
    }
    const JsonLocation at(where, "extensions");
    for (auto member = extensions->MemberBegin(); member != extensions->MemberEnd(); ++member)
    {
        if (!member->value.IsObject())
        {
            Fail(JsonLocation(at, Text(member->name)), "must be an object");
        }
    }
}

// Also tests that the value is an object, so callers can pass whatever the member holds.
void SchemaValidator::CheckTextureInfo(const Value& value, const JsonLocation& where)
{
    Object(value, where);
    CheckProperty(value, where);
    Id(value, "index", where, true);
    Integer(value, "texCoord", where, 0, MaxSize);
}

void SchemaValidator::CheckTextureInfo(const Value& object, std::string_view name, const JsonLocation& where)
{
    if (const Value* info = Member(object, name))
    {
        CheckTextureInfo(*info, JsonLocation(where, name));
    }
}

// The reference leads into the tree and lives as long as the value it was found in.
const Value& SchemaValidator::Required(const Value& object, std::string_view name, const JsonLocation& where)
{
    const Value* member = Member(object, name);
    if (!member)
    {
        Fail(JsonLocation(where, name), "is required");
    }
    return *member;
}

// Fails for a present but invalid id even when the id is optional; only absence is forgiven.
const SchemaValidator::Value* SchemaValidator::Id(const Value& object, std::string_view name, const JsonLocation& where,
                                                  bool required)
{
    const Value* member = required ? &Required(object, name, where) : Member(object, name);
    if (member && !IsInteger(*member, 0, MaxId))
    {
        Fail(JsonLocation(where, name), "must be a glTF id (an integer from 0 to " + std::to_string(MaxId) + ")");
    }
    return member;
}

// Both limits are inclusive. The lower one is signed and the upper one unsigned, matching
// IsInteger.
const SchemaValidator::Value* SchemaValidator::Integer(const Value& object, std::string_view name,
                                                       const JsonLocation& where, int64_t min, uint64_t max,
                                                       bool required)
{
    const Value* member = required ? &Required(object, name, where) : Member(object, name);
    if (member && !IsInteger(*member, min, max))
    {
        Fail(JsonLocation(where, name),
             "must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return member;
}

// There is no required flag, so callers that need the member call Required themselves.
const SchemaValidator::Value* SchemaValidator::Number(const Value& object, std::string_view name,
                                                      const JsonLocation& where, double min, double max)
{
    const Value* member = Member(object, name);
    if (member && !IsNumberIn(*member, min, max))
    {
        Fail(JsonLocation(where, name), NumberRule(min, max));
    }
    return member;
}

const SchemaValidator::Value* SchemaValidator::Numbers(const Value& object, std::string_view name,
                                                       const JsonLocation& where, size_t minItems, size_t maxItems,
                                                       double min, double max)
{
    const Value* numbers = Member(object, name);
    if (!numbers)
    {
        // Absence is not an error here, and the caller sees it as null.
        return nullptr;
    }
    const JsonLocation location(where, name);
    if (!numbers->IsArray() || numbers->Size() < minItems || numbers->Size() > maxItems)
    {
        // An exact count and a minimum get different messages.
        Fail(location,
             minItems == maxItems ? "must be an array of " + std::to_string(minItems) + " numbers"
                                  : "must be an array of at least " + std::to_string(minItems) + " numbers");
    }
    for (rapidjson::SizeType i = 0; i < numbers->Size(); ++i)
    {
        const Value& number = (*numbers)[i];
        if (!IsNumberIn(number, min, max))
        {
            Fail(JsonLocation(location, i), NumberRule(min, max));
        }
    }
    return numbers;
}

bool SchemaValidator::IsInteger(const Value& value, int64_t min, uint64_t max)
{
    if (value.IsUint64())
    {
        // Values of 0 and above arrive here. A lower limit of 0 or less is met already and is not
        // cast, since -1 as uint64_t would become the largest value and reject everything smaller.
        return value.GetUint64() <= max && (min <= 0 || value.GetUint64() >= static_cast<uint64_t>(min));
    }
    if (value.IsInt64())
    {
        // Values that fit uint64_t have been dealt with, so no upper test is needed: a negative
        // number is below any unsigned limit.
        return value.GetInt64() >= min; // negative here
    }
    if (!value.IsDouble())
    {
        return false;
    }
    // An integral double below max + 1 converts to an integer of max's type exactly.
    const double number = value.GetDouble();
    // For limits 0 and 4294967295, 3.0 and 4294967295.0 pass, 3.5 differs from its floor, and
    // 4294967296.0 is not below the limit plus one.
    return std::floor(number) == number && number >= static_cast<double>(min)
        && number < static_cast<double>(max) + 1.0;
}

bool SchemaValidator::IsNumberIn(const Value& value, double min, double max)
{
    // The number must survive narrowing to float: 1e39 is a finite double but becomes infinite as
    // a float and fails. The limits are compared with the double, so 1.00000001 is above 1 even
    // though it would round to 1.0f. IsNumber comes first because GetDouble needs a number.
    return value.IsNumber() && std::isfinite(static_cast<float>(value.GetDouble())) && value.GetDouble() >= min
        && value.GetDouble() <= max;
}

}} // namespace Microsoft::glTF

// The stream is a flat run of records that name each other by id. One pass notes what each id is, building only the
// known classes and copying nothing; the references are followed afterwards, to a fixed depth.
#include <cstring>
#include <map>
#include <stdexcept>
#include <variant>

#include "core/GlobalSave.h"
#include "core/SaveLayout.h"

namespace wardsim {
namespace {

using namespace SaveLayout;

using Id = int32_t;
// Stands for a null record. Define refuses this id, so no object in the stream can be mistaken for
// null.
constexpr Id kNull = 0;

// Slots may share a text, so a small file could otherwise ask for a huge amount of memory.
constexpr size_t kSharedTextAllowance = size_t{1} << 20;

// The references stay ids here, because the objects they name may come later in the stream.
struct Root {
    GlobalSave values;
    Id buildId, array, list;
};
struct List {
    Id items;
};
struct Slot {
    int32_t hash;
    Id json;
    bool restored;
};
// The length counts nulls too, so a length above slots.size() shows that the array held some.
struct SlotArray {
    std::vector<Id> slots;  // without its nulls
    int32_t length;
};

// Throws the std::runtime_error that ReadFile catches to treat the save as unreadable.
void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

class Reader {
public:
    // The budget is the file's size plus the allowance: a file of 1,000 bytes may yield 1,049,576
    // bytes of slot text in all.
    explicit Reader(std::string_view bytes) : rest(bytes), textBudget(bytes.size() + kSharedTextAllowance) {}

    GlobalSave Run() {
        Require(Take<Record>() == Record::Header, "not a save file");
        const Id rootId = Take<Id>();
        Take<Id>();  // of headers, which only remote calls have
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "unknown format version");
        for (auto record = Take<Record>(); record != Record::MessageEnd; record = Take<Record>()) TakeRecord(record);
        return Assemble(Follow<Root>(rootId));
    }

private:
    void TakeRecord(Record record) {
        const Id id = Take<Id>();
        switch (record) {
            case Record::Library: TakeText(); return;
            case Record::String: Define(id, TakeText()); return;
            case Record::Array: Define(id, TakeSlotArray()); return;
            case Record::ClassWithMembersAndTypes:
            case Record::SystemClassWithMembersAndTypes: TakeObject(id, record); return;
            case Record::ClassWithId:
                // Called for its checks: the id must name a slot already read. The record carries
                // no member list of its own, so a reference to another class would have its bytes
                // misread as a slot.
                Follow<Slot>(Take<Id>());  // the one class with more than one object
                Define(id, TakeSlot());
                return;
            default: throw std::runtime_error("unexpected record");
        }
    }

    void TakeObject(Id id, Record record) {
        const std::string_view name = TakeText();
        if (name == kRootClass) {
            TakeMembers(kRootMembers, record);
            Define(id, TakeRoot());
        } else if (name == kSlotClass) {
            TakeMembers(kSlotMembers, record);
            Define(id, TakeSlot());
        } else {
            Require(name.starts_with(kListClassStart), "unknown class");
            TakeMembers(kListMembers, record);
            Define(id, List{TakeReference()});
            Take<int32_t>();  // size
            Take<int32_t>();  // version
        }
    }

    // The format groups the description by kind: the count, all names, all types, then the extra
    // detail for each type. Hence the separate loops, which cannot be merged without reading bytes
    // out of order.
    void TakeMembers(std::span<const Member> members, Record record) {
        constexpr const char* kFault = "a class has other members than expected";
        Require(Take<uint32_t>() == members.size(), kFault);
        for (const Member& member : members) Require(TakeText() == member.name, kFault);
        for (const Member& member : members) Require(Take<Type>() == member.type, kFault);
        for (const Member& member : members) {
            if (member.type == Type::Primitive) Require(Take<Primitive>() == member.primitive, kFault);
            if (member.type == Type::SystemClass) Require(TakeText().starts_with(kListClassStart), kFault);
            if (member.type == Type::Class) TakeClassName(kSlotArrayClass);
        }
        // A system class has no library id; reading one there would shift everything after it by
        // four bytes.
        if (record == Record::ClassWithMembersAndTypes) Take<Id>();  // its library: any will do
    }

    void TakeClassName(std::string_view expected) {
        Require(TakeText() == expected, "unknown class");
        Take<Id>();
    }

    Root TakeRoot() {
        // The reads follow the order of kRootMembers and must change together with it.
        Root root{};
        root.buildId = TakeReference();
        root.values.levelId = Take<int32_t>();
        root.array = TakeReference();
        root.list = TakeReference();
        root.values.gameTime = Take<float>();
        // The mask drops the two clock bits, so the value fits a signed integer. For example,
        // 621,355,968,000,000,010 ticks give 62,135,596,800,000,001 microseconds, which is 1 after
        // 1970 begins.
        const auto ticks = static_cast<int64_t>(Take<uint64_t>() & kTickMask);
        root.values.lastExitTime = ticks / kTicksPerMicrosecond - kMicrosecondsBefore1970;
        root.values.lastFlushTime = Take<float>();
        root.values.time = Take<float>();
        return root;
    }

    // Braces guarantee evaluation from left to right, so hash, json and flag are read in file
    // order; the arguments of a plain function call would not. The flag is read as a byte because
    // a bool may not hold arbitrary bits.
    Slot TakeSlot() { return {Take<int32_t>(), TakeReference(), Take<uint8_t>() != 0}; }

    SlotArray TakeSlotArray() {
        // && also fixes the order of the reads, and stops at the first one that does not match.
        Require(Take<uint8_t>() == 0 && Take<int32_t>() == 1, "not a plain array");
        SlotArray array{.length = Take<int32_t>()};
        Require(array.length >= 0 && Take<Type>() == Type::Class, "not an array of slots");
        TakeClassName(kSlotClass);

        // Nothing is reserved by the stated length: an element is stored only once its bytes have been read.
        for (int32_t left = array.length; left > 0;) {
            // One record can cover several elements. With length 4, two references and then a run
            // of 2 nulls take left through 3 and 2 to 0, and slots holds two ids.
            int32_t count = 1;
            switch (Take<Record>()) {
                case Record::Reference: array.slots.push_back(Take<Id>()); break;
                case Record::Null: break;
                case Record::NullsBelow256: count = Take<uint8_t>(); break;
                case Record::Nulls: count = Take<int32_t>(); break;
                default: throw std::runtime_error("unexpected record in an array");
            }
            // Refuses zero and negative counts, which would bring the loop no nearer its end, and
            // runs longer than what is left.
            Require(count > 0 && count <= left, "a run of nulls does not fit its array");
            left -= count;
        }
        return array;
    }

    Id TakeReference() {
        const auto record = Take<Record>();
        if (record == Record::Null) return kNull;
        // A text may stand in place of a reference. It is defined under its own id, so that other
        // members can refer to it.
        Require(record == Record::Reference || record == Record::String, "unexpected record in an object");
        const Id id = Take<Id>();
        if (record == Record::String) Define(id, TakeText());
        return id;
    }

    GlobalSave Assemble(const Root& root) {
        if (root.buildId != kNull) Follow<std::string_view>(root.buildId);
        // The list is only checked to lead to a slot array; the slots themselves come from the
        // root's array.
        if (root.list != kNull) Follow<SlotArray>(Follow<List>(root.list).items);
        GlobalSave save = root.values;
        if (root.array == kNull) return save;

        const auto& array = Follow<SlotArray>(root.array);
        // Nulls are allowed in the list's storage, which has spare room, but not in the root's
        // array.
        Require(std::ssize(array.slots) == array.length, "a slot is missing");
        for (const Id id : array.slots) {
            const auto& slot = Follow<Slot>(id);
            save.saveObjects.push_back({slot.hash, CopyText(slot.json), slot.restored});
        }
        return save;
    }

    std::optional<std::string> CopyText(Id id) {
        if (id == kNull) return std::nullopt;
        const auto text = Follow<std::string_view>(id);
        // Compared before subtracting, so the unsigned budget cannot wrap round.
        Require(text.size() <= textBudget, "the slots hold too much text");
        textBudget -= text.size();
        return std::string(text);
    }

    template <class T>
    void Define(Id id, T object) {
        // emplace leaves an existing entry alone and reports false, so a repeated id is an error
        // instead of a silent replacement.
        Require(id != kNull && objects.emplace(id, std::move(object)).second, "an object id is used twice");
    }

    template <class T>
    const T& Follow(Id id) const {
        const auto found = objects.find(id);
        Require(found != objects.end(), "a reference leads nowhere");
        Require(std::holds_alternative<T>(found->second), "a reference leads to an object of another class");
        return std::get<T>(found->second);
    }

    // All reading passes through here, so one length check covers every record. The result points
    // into the caller's bytes, which must outlive the reader.
    std::string_view TakeBytes(size_t count) {
        Require(count <= rest.size(), "the file ends too early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    template <class Number>
    Number Take() {
        Number value;
        // Copied because a number may start at any byte, where reading through a cast pointer
        // would be undefined.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view TakeText() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<uint8_t>();
            // Seven bits to a byte, lowest first, the top bit meaning that more follow: 0xAC 0x02
            // gives 44 + 2 * 128 = 300. Five bytes can carry 35 bits, hence the 64-bit length.
            length |= uint64_t{byte & 0x7fU} << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw std::runtime_error("the length of a text is malformed");
    }

    std::string_view rest;
    size_t textBudget;
    std::map<Id, std::variant<std::string_view, Root, List, Slot, SlotArray>> objects;
};

}  // namespace

GlobalSave GlobalSave::Deserialize(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace wardsim

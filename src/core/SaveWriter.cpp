/*
 * Serialises a GlobalSave into the records that SaveReader.cpp accepts, in one pass with no going
 * back. That works because the ids are worked out from the slot count beforehand, so a record can
 * refer to an object that comes later. The root goes first, then its slot array, the list, the
 * slots and the list's storage. Put writes each value by its static type, so the types of the
 * arguments are part of the format.
 */
#include <algorithm>

#include "core/GlobalSave.h"
#include "core/SaveLayout.h"

namespace wardsim {
namespace {

using namespace SaveLayout;

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kArrayId = 3;
constexpr int32_t kListId = 4;
constexpr int32_t kFirstSlotId = 5;
constexpr uint32_t kLeastListCapacity = 4;

class Writer {
public:
    explicit Writer(const GlobalSave& save) : save(save) {}

    // Callable on a temporary only, since it moves the bytes out and leaves nothing for a second
    // run.
    std::string Run() && {
        Put(Record::Header, kRootId, /*header id*/ -1, /*version*/ 1, 0);
        Put(Record::Library, kLibraryId, kLibrary);
        PutRoot();
        PutSlotArray(kArrayId, slotCount);
        PutClass(Record::SystemClassWithMembersAndTypes, kListId, listClass, kListMembers);
        Put(Record::Reference, storageId, /*size*/ slotCount, /*version*/ slotCount);
        for (int32_t i = 0; i < slotCount; i++) PutSlot(i);
        // The list's storage is a power of two, at least 4: five slots give length 8 and three
        // nulls, no slots give 4 nulls.
        PutSlotArray(storageId, static_cast<int32_t>(std::bit_ceil(std::max<uint32_t>(slotCount, kLeastListCapacity))));
        Put(Record::MessageEnd);
        return std::move(bytes);
    }

private:
    void PutRoot() {
        const auto ticks = static_cast<uint64_t>(save.lastExitTime + kMicrosecondsBefore1970) * kTicksPerMicrosecond;
        PutClass(Record::ClassWithMembersAndTypes, kRootId, kRootClass, kRootMembers);
        Put(/*buildId*/ Record::Null, save.levelId, Record::Reference, kArrayId, Record::Reference, kListId);
        Put(save.gameTime, (ticks & kTickMask) | kLocalClock, save.lastFlushTime, save.time);
    }

    void PutSlot(int32_t index) {
        // The first slot carries the class description and the later ones name its id, so it has
        // to be written before them.
        if (index == 0) {
            PutClass(Record::ClassWithMembersAndTypes, kFirstSlotId, kSlotClass, kSlotMembers);
        } else {
            Put(Record::ClassWithId, kFirstSlotId + index, kFirstSlotId);
        }
        const SavedDataContainer& slot = save.saveObjects[index];
        Put(slot.hash);
        if (slot.json) {
            Put(Record::String, nextStringId++, std::string_view(*slot.json));
        } else {
            Put(Record::Null);
        }
        Put(slot.restored);
    }

    void PutSlotArray(int32_t id, int32_t length) {
        Put(Record::Array, id, /*plain*/ uint8_t{0}, /*rank*/ 1, length, Type::Class, kSlotClass, kLibraryId);
        for (int32_t i = 0; i < slotCount; i++) Put(Record::Reference, kFirstSlotId + i);
        const int32_t unused = length - slotCount;
        if (unused == 1) {
            Put(Record::Null);
        } else if (unused > UINT8_MAX) {
            Put(Record::Nulls, unused);
        } else if (unused > 0) {
            Put(Record::NullsBelow256, static_cast<uint8_t>(unused));
        }
    }

    void PutClass(Record record, int32_t id, std::string_view name, std::span<const Member> members) {
        Put(record, id, name, static_cast<int32_t>(members.size()));
        for (const Member& member : members) Put(member.name);
        for (const Member& member : members) Put(member.type);
        for (const Member& member : members) {
            if (member.type == Type::Primitive) Put(member.primitive);
            if (member.type == Type::SystemClass) Put(std::string_view(listClass));
            if (member.type == Type::Class) Put(kSlotArrayClass, kLibraryId);
        }
        if (record == Record::ClassWithMembersAndTypes) Put(kLibraryId);
    }

    template <class... Values>
    void Put(Values... values) {
        (PutOne(values), ...);
    }

    template <class Number>
        requires std::is_scalar_v<Number>
    void PutOne(Number value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // The length goes first, seven bits to a byte.
    void PutOne(std::string_view text) {
        size_t length = text.size();
        // The cast keeps the low byte: 300 | 0x80 gives 0xAC, then 300 >> 7 leaves 2, which ends
        // the loop and is written without the top bit.
        for (; length >= 0x80; length >>= 7) PutOne(static_cast<uint8_t>(length | 0x80));
        PutOne(static_cast<uint8_t>(length));
        bytes += text;
    }

    const GlobalSave& save;
    const std::string listClass = std::string(kListClassStart).append(kLibrary).append("]]");
    const int32_t slotCount = static_cast<int32_t>(save.saveObjects.size());
    // Members are initialised in the order declared, so slotCount must stay above this one. With
    // three slots the slots have ids 5 to 7, the storage 8, and the texts start at 9.
    const int32_t storageId = kFirstSlotId + slotCount;
    int32_t nextStringId = storageId + 1;
    std::string bytes;
};

}  // namespace

std::string GlobalSave::Serialize() const { return Writer(*this).Run(); }

}  // namespace wardsim

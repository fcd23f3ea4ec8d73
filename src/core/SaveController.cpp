/*
 * Moves the game's state between the save file, a GlobalSave of JSON slots and live objects.
 * Initialise has to come first: it reads the file, after which GetSaveObject turns a slot into an
 * object on the first request. Saving runs the other way: ForceSave sets unreadable or damaged
 * data aside, flushes the live objects into the root and hands a copy to a writer thread. That
 * thread is joined before another starts, and the atomics in State carry its outcome back.
 */
#include "core/SaveController.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "core/GameEvents.h"
#include "core/GlobalSave.h"
#include "platform/base/Guarded.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/host/App.h"
#include "platform/scene/Component.h"

namespace wardsim {
namespace {

struct State {
    GlobalSave root;
    // The index stays valid because, once the file is loaded, slots are only appended to
    // root.saveObjects, never removed or reordered.
    std::map<size_t, std::unique_ptr<ISaveObject>> liveObjects;  // by slot index
    std::map<int32_t, std::string> knownNames;                   // by hash
    Event<> onSaveLoaded;
    bool isLoaded = false;
    // Stays true with no file, an unreadable one or a clear save: only a successful parse resets
    // it.
    bool isNewGame = true;
    bool holdsUnreadableFile = false;                                // which nothing may overwrite
    std::string loadedFile;                                          // as it was read
    enum class Damage { None, ToKeep, Kept } damage = Damage::None;  // in a file of which a part was not used
    std::atomic<bool> isRequired = false;
    std::atomic<SaveController::WriteOutcome> lastWrite = SaveController::WriteOutcome::None;
    SaveController::WriteOutcome toldWrite = SaveController::WriteOutcome::None;  // as the main thread last saw it
    std::atomic<bool> isWriting = false;
    std::jthread writer;  // last, so that it is joined before the rest goes
};

PerRun<State> state;

std::string SavePath() { return App::DataFolder() + "/" + std::string(SaveController::kFileName); }

class AutoSave final : public Component {
    void OnCreate() override { Start(Run()); }
    void OnUpdate() override { SaveController::TellLastWrite(); }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveNow();
    }
    void OnApplicationQuit() override { SaveNow(); }

    // In real time: a pop-up or a video that stops the game must not hold a change back.
    static Sequence Run() {
        while (true) {
            co_await RealSeconds(SaveController::kSaveDelay);
            Guarded(SaveController::Save);
        }
    }

    // Waits for the writer as well, so that the attempt has ended before the pause or quit
    // callback returns.
    static void SaveNow() {
        SaveController::Save();
        SaveController::WaitForWrite();
    }
};

std::string SlotName(int32_t hash) {
    const auto known = state->knownNames.find(hash);
    return known != state->knownNames.end() ? known->second : std::to_string(hash);
}

// A field of the wrong type is taken as missing, and the rest of the slot is used.
void ReadSlot(const SavedDataContainer& slot, ISaveObject& object) {
    for (const std::string& fault : JsonFields::ReadWhatFits(slot.json.value_or(""), object)) {
        SaveController::NoteUnusable(fmt::format("slot {}: {}", SlotName(slot.hash), fault));
    }
}

// Returns true when no unreadable file stands in the way of a write. If the file has vanished
// there is nothing left to protect, so the flag is cleared; after any other system error it stays
// set, and the next ForceSave tries again.
bool MoveUnreadableFileAway() {
    try {
        if (state->holdsUnreadableFile) Log::Info("[Save Controller]: Kept as {}", App::Files().SetAside(SavePath()));
        state->holdsUnreadableFile = false;
    } catch (const std::system_error& fault) {
        Log::Error("[Save Controller]: {}", fault.what());
        if (fault.code() == std::errc::no_such_file_or_directory) state->holdsUnreadableFile = false;
    }
    return !state->holdsUnreadableFile;
}

// Slots that nobody asks for are kept as they are, whatever they hold. The known ones are tried at once, so that all
// that cannot be used is reported together.
void ReadFile(std::span<const SaveController::KnownSlot> knownSlots) {
    try {
        auto bytes = App::Files().Read(SavePath());
        if (!bytes) return;
        GlobalSave root = GlobalSave::Deserialize(*bytes);
        // The stored flag tells of the run that wrote the file. Left true, it would make
        // GetSaveObject skip building the object and return null.
        for (SavedDataContainer& slot : root.saveObjects) slot.restored = false;
        // The state is assigned only after the whole file has been parsed, so a parse that throws
        // leaves the empty root in place.
        state->root = std::move(root);
        state->loadedFile = std::move(*bytes);
        state->isNewGame = false;
    } catch (const std::runtime_error& fault) {
        Log::Error("[Save Controller]: The save is unreadable, and a new game starts: {}", fault.what());
        state->holdsUnreadableFile = true;
        MoveUnreadableFileAway();
        return;
    }
    for (const SavedDataContainer& slot : state->root.saveObjects) {
        const auto known =
            std::ranges::find(knownSlots, slot.hash, [](const auto& k) { return StableStringHash(k.key); });
        // The object made here is a trial and is dropped at once; it serves to report faults.
        // GetSaveObject builds the one that is used.
        if (known != knownSlots.end()) ReadSlot(slot, *known->make());
    }
}

// Before the file is next overwritten, which may have happened already: what was read is kept for the whole run.
bool KeepDamagedFile() {
    // True when there is no damage or the copy exists already. If the copy fails, damage stays
    // ToKeep, which blocks the overwrite and leaves the next attempt to try again.
    if (state->damage != State::Damage::ToKeep) return true;
    try {
        Log::Info("[Save Controller]: Kept as {}", App::Files().KeepCopy(SavePath(), state->loadedFile));
        state->damage = State::Damage::Kept;
    } catch (const std::system_error& fault) {
        Log::Error("[Save Controller]: {}", fault.what());
    }
    return state->damage == State::Damage::Kept;
}

void Flush() {
    GlobalSave& root = state->root;
    for (const auto& [index, object] : state->liveObjects) {
        object->Flush();
        root.saveObjects[index].json = JsonFields::Write(*object);
    }
    // Must precede the next line, since GameTime counts from lastFlushTime. With gameTime 100,
    // lastFlushTime 20 and time 50 it stores 130; lastFlushTime then becomes 50, and GameTime
    // still gives 130.
    root.gameTime = SaveController::GameTime();
    root.lastFlushTime = root.time;
    root.lastExitTime = App::GetDevice().LocalTimeMicroseconds();
}

// On the writer's thread, with a copy of the root.
void Write(const GlobalSave& snapshot, FileSystem& files, const std::string& path, State& into) {
    try {
        files.Replace(path, snapshot.Serialize());
        into.lastWrite = SaveController::WriteOutcome::Saved;
        Log::Info("[Save Controller]: Game is saved!");
    } catch (const std::exception& fault) {
        Log::Error("[Save Controller]: {}", fault.what());
        into.lastWrite = SaveController::WriteOutcome::Failed;
        into.isRequired = true;
    }
    // Cleared last: IsSaved reads isWriting before lastWrite, so once it sees the write ended it
    // also sees the outcome.
    into.isWriting = false;
}

}  // namespace

void SaveController::Initialise(float time, bool useAutoSave, bool clearSave, std::span<const KnownSlot> knownSlots) {
    // A second call changes nothing, not even the known names or the auto-save.
    if (state->isLoaded) return;
    for (const KnownSlot& slot : knownSlots) state->knownNames.emplace(StableStringHash(slot.key), slot.key);
    if (!clearSave) ReadFile(knownSlots);
    // Both take the same value, so GameTime starts at exactly the stored gameTime, whatever clock
    // the caller uses.
    state->root.lastFlushTime = state->root.time = time;
    state->isLoaded = true;
    Log::Info("[Save Controller]: {}", clearSave ? "Created clear save!" : "Save is loaded!");
    if (!clearSave) state->onSaveLoaded();

    if (useAutoSave) {
        Object& host = Object::Create("Auto-save");
        host.KeepAcrossLoads();
        host.Add<AutoSave>();
    }
}

// Finds the slot by hash or appends one, and builds its object the first time. The object stays
// owned by liveObjects, so later calls return the same pointer and ignore make.
ISaveObject* SaveController::GetSaveObject(int32_t hash, Factory make) {
    if (!state->isLoaded) {
        Log::Error("Save controller has not been initialized");
        return nullptr;
    }
    auto& slots = state->root.saveObjects;
    const size_t index = std::ranges::find(slots, hash, &SavedDataContainer::hash) - slots.begin();
    if (index == slots.size()) slots.push_back({.hash = hash});
    if (!slots[index].restored) {
        auto object = make();
        if (state->knownNames.contains(hash)) {
            JsonFields::ReadWhatFits(slots[index].json.value_or(""), *object);  // reported at load
        } else {
            ReadSlot(slots[index], *object);
        }
        state->liveObjects[index] = std::move(object);
        slots[index].restored = true;
    }
    return state->liveObjects[index].get();
}

void SaveController::MarkAsSaveIsRequired() { state->isRequired = true; }

void SaveController::NoteUnusable(std::string_view what) {
    // Without a loaded file there is nothing to keep a copy of, so the default is taken silently.
    if (state->isNewGame) return;
    Log::Error("[Save Controller]: Part of the save cannot be used, and takes its default: {}", what);
    // Only None moves on to ToKeep. Once the state is Kept, later faults are logged but cause no
    // second copy.
    if (state->damage == State::Damage::None) state->damage = State::Damage::ToKeep;
}

void SaveController::Save() {
    WaitForWrite();  // one that fails makes the save required again
    if (state->isRequired) ForceSave();
}

void SaveController::ForceSave() {
    WaitForWrite();
    if (!state->isLoaded) return;
    // If either step fails the file is left untouched, and the save stays required so that a later
    // Save tries again.
    if (!MoveUnreadableFileAway() || !KeepDamagedFile()) {
        state->lastWrite = WriteOutcome::Failed;
        state->isRequired = true;
        return;
    }
    Flush();
    // Cleared before the thread starts. Cleared afterwards, it could wipe out the true that a
    // failed write sets.
    state->isRequired = false;
    state->isWriting = true;
    // The thread's constructor copies the root here, on the calling thread, so the game may go on
    // changing its own while the copy is written. The file system and the state are passed by
    // reference and must outlive the thread.
    state->writer = std::jthread(Write, state->root, std::ref(App::Files()), SavePath(), std::ref(*state));
}

void SaveController::WaitForWrite() {
    if (state->writer.joinable()) state->writer.join();
}

void SaveController::DeleteSaveFile() {
    // A write still running could otherwise put the file back after its removal. The state in
    // memory is kept, so a later save creates the file anew.
    WaitForWrite();
    App::Files().Remove(SavePath());
}

bool SaveController::IsSaveLoaded() { return state->isLoaded; }
bool SaveController::IsSaveRequired() { return state->isRequired; }
bool SaveController::IsNewGame() { return state->isNewGame; }
bool SaveController::HoldsDamage() { return state->damage == State::Damage::ToKeep; }
SaveController::WriteOutcome SaveController::LastWrite() { return state->lastWrite; }

void SaveController::TellLastWrite() {
    const WriteOutcome outcome = state->lastWrite;
    // The exchange records the new outcome while comparing the old one, so a run of failures is
    // told once. A failure after a success that was seen here is told again.
    if (outcome == std::exchange(state->toldWrite, outcome)) return;
    if (outcome == WriteOutcome::Failed) Happened().saveFailed();
}
bool SaveController::IsSaved() {
    return state->isLoaded && !state->isRequired && !state->isWriting && state->lastWrite != WriteOutcome::Failed;
}
Event<>& SaveController::OnSaveLoaded() { return state->onSaveLoaded; }

int SaveController::LevelId() { return state->root.levelId; }
void SaveController::SetLevelId(int levelId) { state->root.levelId = levelId; }
float SaveController::GameTime() { return state->root.gameTime + (state->root.time - state->root.lastFlushTime); }
void SaveController::UpdateTime(float time) { state->root.time = time; }
int64_t SaveController::LastExitTime() { return state->root.lastExitTime; }

}  // namespace wardsim

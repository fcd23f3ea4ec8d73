// The save file. Ask for a save object once, keep it, change it freely and mark the save as required: every few
// seconds, and on pause and quit, the objects are flushed to JSON on the main thread and written on another.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/ISaveObject.h"
#include "core/StableStringHash.h"
#include "platform/scene/Event.h"

namespace wardsim {

class SaveController {
public:
    static constexpr float kSaveDelay = 4;
    static constexpr std::string_view kFileName = "save";

    using Factory = std::unique_ptr<ISaveObject> (*)();
    template <class T>
    static std::unique_ptr<ISaveObject> Make() {
        return std::make_unique<T>();
    }

    // A slot that is tried when the file is loaded, so that a bad one is found before anything has used the others.
    struct KnownSlot {
        std::string key;
        Factory make;
    };

    static void Initialise(float time, bool useAutoSave, bool clearSave, std::span<const KnownSlot> knownSlots = {});

    // Restored from its slot, or new. It lives as long as the run. Null, with an error, before Initialise.
    template <class T>
    static T* GetSaveObject(int32_t hash) {
        return dynamic_cast<T*>(GetSaveObject(hash, &Make<T>));
    }
    template <class T>
    static T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(StableStringHash(uniqueName));
    }

    static void MarkAsSaveIsRequired();

    // A part of the loaded file that could not be used as it stands, and took its default. The file is kept, as it
    // was, beside the save before it is first overwritten.
    static void NoteUnusable(std::string_view what);
    static bool HoldsDamage();  // until that copy is kept
    static void Save();         // if required
    static void ForceSave();
    static void WaitForWrite();
    static void DeleteSaveFile();

    static bool IsSaveLoaded();
    static bool IsSaveRequired();
    static bool IsNewGame();  // there was no readable file

    // What became of the last attempt in this run to write the save, or to keep a copy before it. A failed write is
    // tried again at each tick.
    enum class WriteOutcome { None, Saved, Failed };
    static WriteOutcome LastWrite();
    static bool IsSaved();  // the file holds the game as it stands: nothing waits, and the last write did not fail
    // On the main thread, each frame: raises saveFailed when the last write failed and the one before had not.
    static void TellLastWrite();
    static Event<>& OnSaveLoaded();

    static int LevelId();
    static void SetLevelId(int levelId);
    static float GameTime();
    static void UpdateTime(float time);
    static int64_t LastExitTime();  // microseconds since 1970 on the local clock

private:
    static ISaveObject* GetSaveObject(int32_t hash, Factory make);
};

}  // namespace wardsim

/*
 * Answers reads from a map in memory, which is filled from the JSON file when the store is
 * constructed. A change updates the map, and Commit then hands the writer a copy of all the values
 * before it tells the listeners. The worker turns that copy into text and replaces the file, so it
 * never touches the live map, which has no lock of its own.
 */
#include "platform/storage/Preferences.h"

#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <variant>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/host/App.h"

namespace wardsim::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The values live on in memory, and the next change writes them all.
void TryFiles(const Action& operation) {
    try {
        // Anything but a std::system_error passes through, and on the worker that would end the
        // program.
        operation();
    } catch (const std::system_error& fault) {
        Log::Error("Preferences: {}", fault.what());
    }
}

std::string ToText(const Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // With replace, invalid UTF-8 becomes a replacement character. The default handler would throw
    // an exception that TryFiles does not catch.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Of the changes that come while it is writing, it writes only the last. It finishes before it is destroyed.
class Writer {
public:
    void Write(const Values& values, FileSystem& files, const std::string& path) {
        const std::scoped_lock lock(mutex);
        // If B and then C are set while A is being written, C overwrites B here, and the file goes
        // from A to C.
        waiting = values;
        // A busy worker will call Take again. Take clears the flag under this same lock, and only
        // when nothing waits, so no change falls between the two.
        if (std::exchange(isBusy, true)) return;
        // The assignment joins the previous thread, which cannot block on the lock held here, as
        // it has made its last Take. The path is copied because the store destroys its own before
        // the writer has finished.
        worker = std::jthread([this, &files, path] {
            while (const auto taken = Take()) TryFiles([&] { files.Replace(path, ToText(*taken)); });
        });
    }

    void Wait() {
        if (worker.joinable()) worker.join();
    }

private:
    std::optional<Values> Take() {
        const std::scoped_lock lock(mutex);
        isBusy = waiting.has_value();
        return std::exchange(waiting, std::nullopt);
    }

    std::mutex mutex;
    std::optional<Values> waiting;
    bool isBusy = false;
    std::jthread worker;  // last, so that it is joined before the rest goes
};

class Store {
public:
    Store() {
        try {
            if (const auto text = App::Files().Read(path)) Parse(*text);
        } catch (const std::exception& fault) {
            // Text that is malformed or not an object throws before Parse stores anything, so the
            // map is still empty. A missing file does not come here.
            Log::Warning("The preferences are unreadable, and the defaults are used: {}", fault.what());
            TryFiles([&] { App::Files().SetAside(path); });
        }
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, const Value& value) {
        const auto found = values.find(key);
        // Equal variants hold the same type too, so replacing the int 1 with the float 1 counts as
        // a change.
        if (found != values.end() && found->second == value) return;
        values[std::string(key)] = value;
        Commit(key);
    }

    void Commit(std::string_view changedKey) {
        writer.Write(values, App::Files(), path);
        onChanged(changedKey);
    }

    Values values;
    Event<std::string_view> onChanged;
    Writer writer;

private:
    void Parse(const std::string& text) {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("expected an object");
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) values[key] = value.get<std::string>();
            if (!value.is_number()) continue;
            const auto number = value.get<double>();
            // A double holds every int exactly. 3000000000 is too large for an int and is kept as
            // a float, while 1e300 fits neither and is dropped, like booleans, nulls and nested
            // values.
            if (value.is_number_integer() && Fits<int>(number)) {
                values[key] = static_cast<int>(number);
            } else if (Fits<float>(number)) {
                values[key] = static_cast<float>(number);
            }
        }
    }

    template <class T>
    static bool Fits(double number) {
        // For a float, min() is the smallest positive value, so only lowest() lets negative
        // numbers through.
        return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    }

    std::string path = App::DataFolder() + "/prefs.json";
};

PerRun<Store> store;

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // A stored float is not converted: after SetFloat with 3, this gives the fallback.
    const int* value = store->Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const int* whole = store->Find<int>(key)) return static_cast<float>(*whole);  // JSON has one kind of number
    const float* value = store->Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = store->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { store->Set(key, value); }

void SetFloat(std::string_view key, float value) { store->Set(key, value); }

void SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return store->values.contains(key); }

void DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->Commit(key);
}

// The keys are sorted copies, so a caller may delete entries while going through them.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->values) keys.push_back(key);
    return keys;
}

// Returns once the worker finds nothing more to write, whether or not the last write succeeded.
void WaitForWrite() { store->writer.Wait(); }

Event<std::string_view>& OnChanged() { return store->onChanged; }

}  // namespace wardsim::Preferences

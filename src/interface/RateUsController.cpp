/*
 * Keeps a rated flag in the preferences and opens the listing at a configured host plus a fixed
 * path.
 */
#include "interface/RateUsController.h"

#include "platform/base/Assets.h"
#include "platform/host/App.h"
#include "platform/storage/Preferences.h"

namespace wardsim::RateUsController {
namespace {

constexpr std::string_view kRatedAlreadyId = "rate_us_rated_already";
constexpr const char* kListingPath = "/store/apps/details?id=com.vantor.wardsim&hl=en&gl=PK";

}  // namespace

// The key's presence is the flag and its value isn't read, so RemoveRate deletes the key.
bool IsRated() { return Preferences::HasKey(kRatedAlreadyId); }
void Rate() { Preferences::SetInt(kRatedAlreadyId, 1); }
void RemoveRate() { Preferences::DeleteKey(kRatedAlreadyId); }

std::string StoreUrl() { return Assets::Load("links.json")["storeHost"].AsText() + kListingPath; }
void OpenStore() { App::GetDevice().OpenUrl(StoreUrl()); }

}  // namespace wardsim::RateUsController

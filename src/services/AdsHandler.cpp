/*
 * Puts a static front on MediationAdsWrapper, which it initialises on start. Requests made while
 * no AdsHandler exists are dropped without a callback.
 */
#include "services/AdsHandler.h"

#include "platform/host/App.h"
#include "services/MediationAdsWrapper.h"

namespace wardsim {

void AdsHandler::OnCreate() {
    App::GetDevice().keepAwake = true;
    BecomeLastingInstance();
}

void AdsHandler::OnStart() { MediationAdsWrapper::Instance().Initialise(); }

void AdsHandler::ShowRewardedVideo(Lifetime owner, Action success, const Action& fail) {
    if (FindInstance()) MediationAdsWrapper::Instance().ShowRewardedVideo(owner, std::move(success), fail);
}

// The instance is tested first, so the wrapper is not touched without one.
bool AdsHandler::IsShowingVideo() { return FindInstance() && MediationAdsWrapper::Instance().IsShowing(); }

}  // namespace wardsim

// The rewarded video behind every opt-in offer. What a request leads to:
//
//   watched to the reward                         `success`, once, on a later frame
//   no video ready                                `fail`, inside the call
//   closed early, or the service has not started  nothing
//   another video is showing                      nothing; that one keeps its reward
//
// Nothing is called once `owner`, the component that asks (pass *this), is destroyed or reused by a pool.
#pragma once

#include "platform/scene/Lifetime.h"
#include "platform/scene/Singleton.h"

namespace wardsim {

class AdsHandler : public Singleton<AdsHandler> {
public:
    static void ShowRewardedVideo(Lifetime owner, Action success, const Action& fail = {});
    static bool IsShowingVideo();  // from the request until its reward has been handed over or forfeited

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wardsim

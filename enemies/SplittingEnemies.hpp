#pragma once
// The kubirohs that split: at half health their next action is a split into two smaller kubirohs
// that carry the health the splitter had left. The split leaves the fight's list without a death
// and holds the global lock while the splitter fades and its halves appear.
#include <string_view>

#include "enemies/Enemy.hpp"

namespace mb {

// What both splitting sizes share: the half-health trigger, the split's extras and its routine.
class SplittingKubiroh : public Enemy {
public:
    // Interface pixels between the splitter and each half.
    float splitXOffSet = 220;
    engine::Vec3 animationStartingPos2;
    bool pingPong2 = false;
    bool isKubirohSummoned = false;

    void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) override;

protected:
    // Leaves the list and starts the split when the intent being acted is "splitting".
    bool StartSplitIfActing();
    virtual std::string_view HalfTemplate() const = 0;
    virtual float FadeRate() const = 0;

private:
    engine::Routine SplitRoutine();
};

class KubirohLarge : public SplittingKubiroh {
    ENGINE_COMPONENT(KubirohLarge)
public:
    int turnCount = 0;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"megaScratch", "megaSludge", "megaLick", "splitting"};
    }
    std::vector<std::string_view> CardFields() const override { return {"kubirohCard"}; }

protected:
    std::string_view HalfTemplate() const override { return "KubirohMedium"; }
    float FadeRate() const override { return 1.5f; }
};

class KubirohMedium : public SplittingKubiroh {
    ENGINE_COMPONENT(KubirohMedium)
public:
    int furyStrikeConsecutiveCounter = 0;

    void DecideNextIntention() override;
    void PlayAdditionalEffects() override;
    std::vector<std::string_view> IntentFields() const override {
        return {"furryStrike", "sludge", "lick", "splitting"};
    }
    std::vector<std::string_view> CardFields() const override { return {"kubirohCard"}; }

protected:
    std::string_view HalfTemplate() const override { return "KubirohSmall"; }
    float FadeRate() const override { return 0.75f; }
};

const std::vector<Enemy::Kind>& SplittingKinds();

}  // namespace mb

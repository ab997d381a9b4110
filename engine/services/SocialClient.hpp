#pragma once
// The social client (friends, sharing) the platform may offer. The game only starts it; the
// desktop stand-in has nothing to connect to and the test double counts the starts. Owned by
// Services.
namespace engine {

class SocialClient {
public:
    virtual ~SocialClient() = default;
    virtual void Initialize() = 0;
};

class SocialClientStandIn : public SocialClient {
public:
    void Initialize() override;
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

class ScriptedSocialClient : public SocialClient {
public:
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

}  // namespace engine

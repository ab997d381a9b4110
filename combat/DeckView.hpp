#pragma once
// DeckView: the screen behind the player's deck button, which lists the run deck. That screen
// answers, through a view installed at boot; until then the button does nothing.
#include <memory>

namespace mb {

class DeckView {
public:
    virtual ~DeckView() = default;

    virtual void Open();

    static DeckView& Current();
    // Null puts the absent screen back.
    static void Install(std::shared_ptr<DeckView> deckView);

private:
    static inline std::shared_ptr<DeckView> current;
};

}  // namespace mb

#pragma once
// CardVisualEffects: what a card play shows on the board, by card name: an area effect restarted
// once per repeat, and an effect copied onto each target a hit strikes. The effect objects and
// templates are fields of the board, made once for the fight screen by Build. Stateless.
namespace mb {

class BoardManager;
class CardObject;
class Character;

class CardVisualEffects {
public:
    // Restarts the played card's area effect, if it has one; true when that effect stands for the
    // hits of this repeat, so no per-target effect is shown.
    static bool PlayAreaEffect(const BoardManager& board, const CardObject* cardObject);
    // The effect of one hit on `target`, turned by the repeat's `angle`; a reaction (no card
    // object) has its own.
    static void PlayDamageEffect(const BoardManager& board, const CardObject* cardObject,
                                 const Character& target, float angle);
    // Makes the board's effect objects (switched off, under the board's own object) and templates,
    // drawn by code. The fight screen calls it once, when it builds the board.
    static void Build(BoardManager& board);
};

}  // namespace mb

#pragma once
// Seam: where a lower folder asks a subsystem of a higher one. The answering subsystem installs
// its view at boot; until then (and in tests that install nothing) the interface's own
// do-nothing behaviour answers. `class Sound : public Seam<Sound>` gives Sound::Current() and
// Sound::Install().
#include <memory>

namespace mb {

template <class Interface>
class Seam {
public:
    static Interface& Current() {
        static Interface absent;
        return current ? *current : absent;
    }
    // Null puts the do-nothing answer back.
    static void Install(std::shared_ptr<Interface> answer) { current = std::move(answer); }

private:
    static inline std::shared_ptr<Interface> current;
};

}  // namespace mb

// The desktop backend (SDL2).

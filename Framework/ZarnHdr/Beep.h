#pragma once
// The system alert sound, for input the program refuses.

class CBeep {
public:
    // Plays the sound, or calls the player that was set.
    static void Play();

    // Tests replace the sound to hear it; null restores the platform's.
    using Player = void (*)();
    static void SetPlayer(Player player);
};

// The platform's alert sound.
void PlayPlatformBeep();

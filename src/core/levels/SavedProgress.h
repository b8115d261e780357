#pragma once

namespace game {

/// How far the player has come, as the preferences hold it. Each setter saves at once.
struct SavedProgress {
    /// The 0-based index of the level to play at the next start; never negative.
    static int CurrentLevel();
    static void SetCurrentLevel(int index);

    /// Winning the first level sets this instead of moving on: the story takes over from there.
    static bool Level1Completed();
    static void SetLevel1Completed(bool completed);

    /// Once the story has moved past the first level, the mark goes.
    static void ForgetLevel1Completed();

    /// Brings an index from outside into the range in which counting on cannot overflow.
    static int Clamp(int index);
};

}  // namespace game

// Input gathered while the program was busy, folded as the window system folds it (a held key
// gives at most one pending KeyDown, mouse moves merge into one), then delivered in order.
#pragma once

#include <cstdint>
#include <deque>
#include <variant>

namespace events {

class Program;

class InputQueue {
 public:
  void KeyDown(std::int16_t key_code, std::int16_t shift, bool repeat);
  void MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void MouseDown(float x, float y);
  void MouseUp(float x, float y);
  void Resize();
  void PauseCommand();
  // The pause command, unless the game is paused already by the time it is delivered.
  void PauseIfRunning();

  bool Empty() const { return pending_.empty(); }
  // What the last game left undelivered is no input of the next one's.
  void Clear() { pending_.clear(); }
  // Delivers what is pending, oldest first, until the queue is empty or the program ended.
  void DeliverTo(Program& program);

 private:
  struct Key {
    std::int16_t key_code, shift;
  };
  struct Move {
    std::int16_t button, shift;
    float x, y;
  };
  struct Press {
    float x, y;
  };
  struct Release {
    float x, y;
  };
  struct Resized {};
  struct Pause {
    bool only_if_running;
  };
  using Input = std::variant<Key, Move, Press, Release, Resized, Pause>;

  std::deque<Input> pending_;
};

}  // namespace events

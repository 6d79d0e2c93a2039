// Folding and in-order delivery of pending input.
#include "events/input_queue.h"

#include <algorithm>

#include "events/program.h"

namespace events {

void InputQueue::KeyDown(std::int16_t key_code, std::int16_t shift, bool repeat) {
  if (repeat) {
    const bool already_pending = std::any_of(pending_.begin(), pending_.end(), [&](const Input& i) {
      const Key* key = std::get_if<Key>(&i);
      return key && key->key_code == key_code;
    });
    if (already_pending) return;
  }
  pending_.push_back(Key{key_code, shift});
}

void InputQueue::MouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  std::erase_if(pending_, [](const Input& i) { return std::holds_alternative<Move>(i); });
  pending_.push_back(Move{button, shift, x, y});
}

void InputQueue::MouseDown(float x, float y) {
  pending_.push_back(Press{x, y});
}

void InputQueue::MouseUp(float x, float y) {
  pending_.push_back(Release{x, y});
}

void InputQueue::Resize() {
  std::erase_if(pending_, [](const Input& i) { return std::holds_alternative<Resized>(i); });
  pending_.push_back(Resized{});
}

void InputQueue::PauseCommand() {
  pending_.push_back(Pause{false});
}

void InputQueue::PauseIfRunning() {
  pending_.push_back(Pause{true});
}

void InputQueue::DeliverTo(Program& program) {
  while (!pending_.empty() && !program.Ended()) {
    const Input input = pending_.front();
    pending_.pop_front();
    if (const Key* key = std::get_if<Key>(&input)) {
      program.KeyDown(key->key_code, key->shift);
    } else if (const Move* move = std::get_if<Move>(&input)) {
      program.MouseMove(move->button, move->shift, move->x, move->y);
    } else if (const Press* press = std::get_if<Press>(&input)) {
      program.MouseDown(press->x, press->y);
    } else if (const Release* release = std::get_if<Release>(&input)) {
      program.MouseUp(release->x, release->y);
    } else if (std::holds_alternative<Resized>(input)) {
      program.Resize();
    } else if (std::get<Pause>(input).only_if_running) {
      program.PauseIfRunning();
    } else {
      program.PauseCommand();
    }
  }
  if (program.Ended()) pending_.clear();
}

}  // namespace events

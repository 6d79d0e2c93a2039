// Run-time errors: typed values carrying the game's error numbers, and the one helper that
// skips failing statements where a handler ignores errors.
#pragma once

#include <stdexcept>
#include <string>

namespace scene {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }
  std::string Description() const { return what(); }

 private:
  int number_;
};

inline RuntimeError Overflow() {
  return RuntimeError(6, "Overflow");
}
inline RuntimeError DivisionByZero() {
  return RuntimeError(11, "Division by zero");
}
inline RuntimeError TypeMismatch() {
  return RuntimeError(13, "Type mismatch");
}
inline RuntimeError InvalidPropertyValue() {
  return RuntimeError(380, "Invalid property value");
}

// Runs one statement of an ignored-error region: a run-time error skips it and nothing more.
// Anything else (the window being unloaded, say) still unwinds.
template <typename Statement>
void ResumeNext(Statement&& statement) {
  try {
    statement();
  } catch (const RuntimeError&) {
  }
}

// Runs the statements in order, each skipped on its own if it fails.
template <typename... Statements>
void ResumeEach(Statements&&... statements) {
  (ResumeNext(statements), ...);
}

}  // namespace scene

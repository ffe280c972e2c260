// The locale variables of the environment (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) set to the given
// values alone, the others unset, for this process and the programs it starts while the object
// lives; as they were afterwards.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trevalo::testing_support {

class TLocaleVariables {
 public:
  // Pairs of a variable's name and its value ("" sets it empty).
  explicit TLocaleVariables(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* const value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    for (const auto& [name, value] : values)
      ::setenv(name, value, 1);
  }
  TLocaleVariables(const TLocaleVariables&) = delete;
  TLocaleVariables& operator=(const TLocaleVariables&) = delete;
  ~TLocaleVariables() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace trevalo::testing_support

/*
 * Keeps a map from screen names to facts, which sign-ups fill and factsOf() reads, giving empty
 * facts for a name that nobody signed up.
 */
#include "stage/facts.h"

namespace stage {
namespace {

// Built on first use, so that static sign-ups in other files find it ready in whatever order they
// run.
std::map<std::string, const Facts*>& allFacts() {
  static auto* const facts = new std::map<std::string, const Facts*>;
  return *facts;
}

}  // namespace

// Keeps the address only, so the facts must outlive every lookup.
void FactsSignUp::signUp(const Facts& facts) { allFacts()[facts.screen] = &facts; }

const Facts& factsOf(const std::string& screen) {
  static const Facts kNone;
  const auto found = allFacts().find(screen);
  return found == allFacts().end() ? kNone : *found->second;
}

}  // namespace stage

/*
 * Passes the step to the MovieBehavior instance if there is one; both branches go on to
 * Action::action(), so a missing movie costs a warning and not the chain.
 */
#include "guide/trigger/ShowMovie.h"

#include "guide/movie/MovieBehavior.h"
#include "platform/log/Log.h"

void ShowMovie::action() {
  if (MovieBehavior* movie = MovieBehavior::Instance()) {
    movie->ShowScene();
  } else {
    plat::log::warning("guide: no movie in this scene");
  }
  Action::action();
}

const plat::refl::Fields<ShowMovie>& ShowMovie::fields() {
  static const auto f = Corvane::Trigger::ActionFactory::FieldsOf<ShowMovie>("ShowMovie");
  return f;
}

void RegisterShowMovie() { Corvane::Trigger::ActionFactory::Register<ShowMovie>(ShowMovie::kTag); }

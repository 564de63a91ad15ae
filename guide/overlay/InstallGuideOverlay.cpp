/*
 * Hands each part's registration to that part's own function, so this code holds no template
 * names, kind numbers or state of its own.
 */
#include "guide/overlay/InstallGuideOverlay.h"

#include "guide/movie/MovieBehavior.h"
#include "guide/overlay/Help_View.h"
#include "guide/rules/CorpsGuide_View.h"
#include "guide/rules/SLGGuide_View.h"
#include "guide/trigger/OverlayActions.h"
#include "guide/trigger/ShowMovie.h"

void InstallGuideOverlay() {
  Help_View::Register();
  SLGGuide_View::Register();
  CorpsGuide_View::Register();
  MovieBehavior::Register();
  RegisterOverlayActions();
  RegisterShowMovie();
}

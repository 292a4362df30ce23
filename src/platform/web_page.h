#pragma once
// What the program asks of the web page it runs in. The page's script
// library (scripts/web/library.js, linked into the browser build) answers
// each call; only the browser build has them.
#ifdef __EMSCRIPTEN__
extern "C" {
// Copies the data folder to the browser's lasting storage (IndexedDB).
void riftshot_page_keep_saves();
// The first picture is on screen: the loading screen goes.
void riftshot_page_started();
// The game's loop has ended; `quit` is 1 when the player asked for it.
void riftshot_page_ended(int quit);
// Full screen for the whole page: whether the browser offers it, whether
// the page is in it now, and a request to enter or leave it, answered 0
// when the browser refuses it (entering needs a touch, click or key first).
int riftshot_page_fullscreen_enabled();
int riftshot_page_fullscreen();
int riftshot_page_request_fullscreen(int on);
}
#endif

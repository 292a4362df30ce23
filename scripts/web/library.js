// The page's answers to the game's calls (declared in src/platform/web_page.h),
// linked into the browser build with --js-library. Each call goes to the
// page's own script (page.js, as window.riftshotPage) when there is one, so
// the build also runs on a bare page. A new call is one entry here and one
// declaration in web_page.h.
mergeInto(LibraryManager.library, {
  riftshot_page_keep_saves: function () {
    if (window.riftshotPage) window.riftshotPage.keepSaves();
  },

  riftshot_page_started: function () {
    Module.firstFrameMs = performance.now();
    if (window.riftshotPage) window.riftshotPage.started();
  },

  riftshot_page_ended: function (quit) {
    if (window.riftshotPage) window.riftshotPage.ended(quit !== 0);
  },

  riftshot_page_fullscreen_enabled: function () {
    return window.riftshotPage && window.riftshotPage.fullscreenEnabled() ? 1 : 0;
  },

  riftshot_page_fullscreen: function () {
    return window.riftshotPage && window.riftshotPage.isFullscreen() ? 1 : 0;
  },

  riftshot_page_request_fullscreen: function (on) {
    return window.riftshotPage && window.riftshotPage.requestFullscreen(on !== 0) ? 1 : 0;
  },
});

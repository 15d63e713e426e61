var __SRC__ = document.documentElement.outerHTML;
(function () {
  "use strict";

  // Shorthands: first match, all matches.
  const $ = (sel, root) => (root || document).querySelector(sel);
  const $$ = (sel, root) => Array.from((root || document).querySelectorAll(sel));


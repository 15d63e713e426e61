  // Tabs and the URL fragment
  const KEYS = ["table", "convert", "ladder", "practice", "quiz"];
  const openTab = key => {
    // Texts start-up left for this section.
    for (const write of LATER.get("pane-" + key) ?? []) write();
    LATER.delete("pane-" + key);
    for (const t of $$(".tab")) {
      const on = t.dataset.tab === key;
      t.classList.toggle("on", on);
      // The marked tab is the current one for assistive technology too.
      if (on) t.setAttribute("aria-current", "page");
      else t.removeAttribute("aria-current");
    }
    for (const p of $$(".pane")) p.hidden = p.id !== "pane-" + key;
    if (key === "quiz" && QZ.length === 0) newQuiz();
    if (key === "practice" && PR === null) newP();
  };
  const fromHash = () => {
    let key;
    try {
      key = decodeURIComponent(location.hash.slice(1));
    } catch (e) {
      return; // a malformed escape names no pane
    }
    // Compared with the keys, never used as a selector.
    if (KEYS.includes(key)) openTab(key);
  };
  // Opening a section by its tab says its heading (in the quiz, the question or score).
  const heading = key => (L === TEXTS.en ? $(`#pane-${key} h2`).textContent : text(L.page[key + "Heading"]));
  const opened = key => say(() => [heading(key), ...(key !== "quiz" || !QZ.length ? [] : qi < QZ.length ? [progress(), worded(QZ[qi])[0]] : [score()])]
    .join(L.join ?? ". "));

  // Offline copy and the Download menu
  // A menu that would stick out opens from its control's other edge.
  const showMenu = (open, id = "dl") => {
    const menu = $(`#${id}Menu`);
    menu.hidden = !open;
    $(`#${id}Btn`).setAttribute("aria-expanded", String(open));
    if (open) {
      menu.classList.remove("flip");
      const r = menu.getBoundingClientRect();
      menu.classList.toggle("flip", r.left < 0 || r.right > innerWidth);
    }
  };
  // The copy opens in the language, region and digits shown (data-lang on its root) unless its address
  // asks for another; from English no one asked for, it is the page as written.
  const saveCopy = () => {
    const a = document.createElement("a"), tag = carried();
    const src = __SRC__.replace(/^<html([^>]*)>/, (s, at) => `<html${at.replace(/ data-lang="[^"]*"/, "")}${tag ? ` data-lang="${tag}"` : ""}>`);
    a.href = URL.createObjectURL(new Blob(["<!DOCTYPE html>\n" + src], { type: "text/html" }));
    a.download = "QNE_Metric_Prefixes_Offline.html";
    document.body.appendChild(a);
    a.click();
    a.remove();
  };

  // Languages and the language menu
  // Each language the page has, its texts in their block until chosen.
  const BLOCKS = new Map($$("script[type='text/x-mp-texts']").map(b => [b.id.slice(5), b]));
  const has = code => code === "en" || BLOCKS.has(code);
  const ALIASES = new Map([...BLOCKS].flatMap(([code, b]) => (b.dataset.aliases?.split(" ") ?? []).map(a => [a, code])));
  const tableOf = code => {
    if (!TEXTS[code]) Function(BLOCKS.get(code).textContent)();
    return TEXTS[code];
  };
  // A tag's language by its primary subtag (or an alias); a next subtag listed as another page's
  // (zh-Hant) is English for now, one listed to skip (hi-Latn) passes to the next tag.
  const langOf = tag => {
    const [first, sub] = String(tag).toLowerCase().split(/[-_]/), code = ALIASES.get(first) ?? first;
    if (!has(code)) return null;
    if (code !== "en" && BLOCKS.get(code).dataset.skip?.split(" ").includes(sub)) return null;
    return code !== "en" && BLOCKS.get(code).dataset.others?.split(" ").includes(sub) ? "en" : code;
  };
  const TAG = /^[a-z]{2,3}(?:-[a-z\d]{1,8})*$/i;
  const SAVED = TAG.test(document.documentElement.dataset.lang ?? "") ? document.documentElement.dataset.lang : null;
  const query = () => new URLSearchParams(location.search).get("lang")?.replace(/_/g, "-") ?? null;
  const chosen = () => [query(), SAVED].find(t => t !== null && langOf(t));
  const asked = () => {
    const q = chosen();
    if (q) return langOf(q);
    const tag = (navigator.languages || [navigator.language]).find(t => langOf(t));
    return tag ? langOf(tag) : "en";
  };
  // The reader's region (es-MX writes a point); asked only when there is one (25 ms).
  const REGION = /^[a-z]+-(?:[a-z]{4}-)?([a-z]{2}|\d{3})(?:-|$)/i;
  const tags = code => [query(), SAVED, ...(navigator.languages || [])].filter(t => t !== null && langOf(t) === code);
  const tagOf = code => tags(code).find(t => t === query() || t === SAVED) ?? regional(code) ?? code;
  const carried = () => (CODE === "en" && !chosen() ? null : tagOf(CODE).replace(/[^\w-]/g, ""));
  const regional = code => tags(code).find(t => REGION.test(t));
  const region = code => REGION.exec(regional(code) ?? "")?.[1].toUpperCase();
  const mark = code => {
    const tag = regional(code), n = TEXTS[code].notation;
    if (code === "en" || !tag) return n.mark;
    try {
      // An older ICU gives ar-SA Eastern digits.
      const f = new Intl.NumberFormat(n.numbering ? tag.replace(/-u-.*/i, "") + "-u-nu-latn" : tag);
      return f.formatToParts(1.5).find(p => p.type === "decimal").value === "," ? "," : ".";
    } catch (e) {
      return n.mark; // a tag the browser cannot read
    }
  };
  // The digits drawn: as the tag asks (ar-u-nu-arab), else as the region's schools write them, never as
  // the browser's ICU does.
  const numberingOf = code => {
    const n = TEXTS[code].notation.numbering;
    if (!n) return "latn";
    const asked = tags(code).map(t => /-u(?:-\w+)*?-nu-(\w+?)(?:-|$)/i.exec(t)?.[1].toLowerCase()).find(k => k in n);
    return asked ?? Object.keys(n).find(k => n[k].regions?.includes(region(code))) ?? Object.keys(n)[0];
  };
  const regionOf = (t, reg) => (typeof t.regions?.[reg] === "string" ? t.regions[t.regions[reg]] : t.regions?.[reg]);
  // A region's entries in place of the language's (null in a list keeps the language's), and its
  // spellings in every text.
  const FORMS = ["pfxOpt", "unitOpt", "q3", "stop"];
  const ownWords = (t, code) => {
    const own = regionOf(t, region(code));
    if (!own) return t;
    const merge = (a, b) => Object.fromEntries([...Object.entries(a ?? {}), ...Object.entries(b).map(([k, x]) =>
      [k, x?.constructor === Object && a?.[k]?.constructor === Object ? merge(a[k], x) : Array.isArray(x) ? x.map((y, i) => y ?? a[k][i]) : x])]);
    const v = merge(t, own);
    const spell = x => typeof x === "string" ? (own.spell ?? []).reduce((y, [a, b]) => y.replaceAll(a, b), x)
      : x?.constructor === Object || Array.isArray(x)
        ? Object.assign(Array.isArray(x) ? [] : {}, ...Object.entries(x).map(([k, y]) => ({ [k]: spell(y) }))) : x;
    return spell(v);
  };
  let ENGLISH = null, FIXED = null;
  const places = (key, root) => {
    const [sel, attr] = PLACES[key].split("@");
    return $$(sel, root).map(el => attr ? [el, attr] : $("input,select", el) ? [el.firstChild, "data"] : [el, "innerHTML"]);
  };
  const LATER = new Map();
  const fixedTexts = start => {
    LATER.clear();
    if (L === TEXTS.en && !FIXED) return; // never written in another language
    FIXED ??= Object.keys(L.page);
    if (L === TEXTS.en && !ENGLISH) {
      const doc = new DOMParser().parseFromString(__SRC__, "text/html");
      ENGLISH = FIXED.map(k => places(k, doc).map(([el, at]) => at === "data" || at === "innerHTML" ? el[at] : el.getAttribute(at)));
    }
    FIXED.forEach((k, i) => {
      const texts = L === TEXTS.en ? ENGLISH[i] : [].concat(L.page[k]);
      places(k).forEach(([el, at], j) => {
        const write = () => {
          const h = L === TEXTS.en ? texts[j] : at === "innerHTML" ? text(texts[j % texts.length]) : as("text", () => text(texts[j % texts.length]));
          // (Plain words as text: cheaper to parse.)
          if (at === "innerHTML" && /[<&]/.test(h)) el.innerHTML = h;
          else if (at === "innerHTML") el.textContent = h;
          else if (at === "data") el.data = h;
          else el.setAttribute(at, h);
        };
        const pane = start && (at === "data" ? el.parentElement : el).closest(".pane[hidden]");
        if (pane) LATER.set(pane.id, LATER.get(pane.id) ?? []).get(pane.id).push(write);
        else write();
      });
    });
  };
  const current = code => {
    const items = $$("#lgMenu button"), reg = region(code);
    const shared = typeof tableOf(code).regions?.[reg] === "string" ? tableOf(code).regions[reg] : reg;
    const here = items.find(b => reg && b.dataset.tag === `${code}-${shared}`) ?? items.find(b => b.dataset.tag === code);
    for (const item of items) {
      if (item === here) item.setAttribute("aria-current", "true");
      else item.removeAttribute("aria-current");
    }
  };
  const language = (code, start = false) => {
    const t = tableOf(code), reg = region(code);
    // (Where a language gives none: English's forms, its "no prefix" for the list and the ladder, its
    // word for a power.)
    const w = ownWords(t, code);
    L = code === "en" ? t : { ...Object.fromEntries(FORMS.map(k => [k, TEXTS.en[k]])), none: w.noPrefix, base: w.noPrefix,
      ...w, alt: { pow: ` ${w.notation.words.pow} `, ...w.alt } };
    N = L.notation;
    CODE = code;
    LAST.set(code, tagOf(code));
    NU = numberingOf(code);
    DEC = N.numbering?.[NU]?.mark ?? mark(code);
    L.marks = Object.fromEntries(Object.entries(L.mark ?? {}).map(([k, w]) => [k, w[DEC] ?? w]));
    const root = document.documentElement;
    // The region in the tag where the page writes as it does, so that a voice for it reads.
    const own = reg && (regionOf(t, reg) || DEC !== t.notation.mark);
    root.lang = own ? `${code}-${reg}` : L.tag ?? code;
    if (N.dir) root.dir = N.dir;
    else root.removeAttribute("dir");
    // (No language keeps the last one's type.)
    for (const k of [...root.style]) if (k.startsWith("--mp-")) root.style.removeProperty(k);
    if (code === "en") root.removeAttribute("style");
    else for (const [k, t] of Object.entries(L.alt)) root.style.setProperty("--w-" + k, JSON.stringify(t));
    const list = N.numbering?.[NU]?.list, opts = Object.fromEntries((L.letters ?? []).map((x, i) => [`opt${i + 1}`, JSON.stringify(x)]));
    const [ok, bad] = (L.grades ?? []).map(x => JSON.stringify(x));
    for (const [k, v] of Object.entries({ ...L.type, list, ...opts, ok, bad })) if (v !== undefined) root.style.setProperty("--mp-" + k, v);
    root.toggleAttribute("data-marks", Boolean(L.grades));
    root.toggleAttribute("data-type", Boolean(L.type));
    root.toggleAttribute("data-list", Boolean(list));
    root.toggleAttribute("data-letters", Boolean(L.letters));
    fixedTexts(start);
    ladderNames();
    const btn = $("#lgBtn");
    btn.textContent = (L.menu ?? L.name) + " ▾";
    btn.setAttribute("aria-label", `${L.language}${L.sep ?? ", "}${L.menu ?? L.name}`);
    current(code);
    // The digits control, where the language writes more than one set.
    const nu = $(".nu"), systems = Object.entries(N.numbering ?? {});
    NU_MARKUP ??= [nu.lang, nu.getAttribute("aria-label"), nu.innerHTML];
    nu.classList.toggle("on", systems.length > 1);
    const [lang, name, html] = systems.length > 1 ? [code, N.numberingName, systems.map(([k, x]) =>
      `<button class="btn" value="${k}" aria-label="${x.name}" aria-pressed="${k === NU}">${x.label}</button>`).join("")] : NU_MARKUP;
    nu.lang = lang;
    nu.setAttribute("aria-label", name);
    nu.innerHTML = html;
  };
  let NU_MARKUP = null;
  const switchTo = (code, tag = tagOf(code)) => {
    const url = new URL(location.href);
    url.searchParams.set("lang", tag);
    history.replaceState(history.state, "", url.href);
    const typed = [$("#cV"), $("#prA")].map(box => [box, numIn(box.value)]);
    language(code);
    for (const [box, x] of typed) retype(box, x);
    // A point read neither way may be a plain number here.
    if (Array.isArray(PRfb) && !Array.isArray(readNum($("#prA").value))) PRfb = "";
    fillTable();
    fillLists();
    conv();
    if (PR) showP();
    if (QZ.length) {
      for (const rec of QZ) reword(rec);
      const rev = $("#qRev");
      rev.innerHTML = `<h4>${L.missed}</h4><ol>${miss.map((rec, k) => missed(rec, chose[k])).join("")}</ol>`;
      showQ();
      if (picked >= 0 && qi < QZ.length) judged();
    }
  };

  // Digits as the reader chose them, kept in the address's tag (ar-EG-u-nu-latn).
  const numerals = nu => switchTo(CODE, `${tagOf(CODE).replace(/-u-.*/i, "")}-u-nu-${nu}`);

  // Start-up
  // The status region after the body, which stays as it is.
  document.body.insertAdjacentHTML("afterend", '<div id="say" class="sr" role="status"></div>');

  // Each language, then its regions that write otherwise (العربية (مصر)).
  $("#lgMenu").innerHTML = `<button lang="en" data-tag="en">${TEXTS.en.name}</button>` +
    [...BLOCKS].map(([code, b]) => `<button lang="${b.lang}" data-tag="${code}">${b.dataset.name}</button>` +
      (b.dataset.regions?.split("|") ?? []).map(r => r.split("=")).map(([reg, name]) =>
        `<button lang="${code}-${reg}" data-tag="${code}-${reg}">${name}</button>`).join("")).join("");
  const lang = asked();
  if (lang === "en") current(lang);
  else {
    const typed = num($("#cV").value);
    language(lang, true);
    retype($("#cV"), typed);
  }
  fillTable();

  fillLists();
  $("#cT").value = String(PFX.findIndex(p => p[1] === "m"));
  $("#cF").value = String(PFX.findIndex(p => p[1] === "k"));

  for (const id of ["cV", "cF", "cT", "cB", "cP"]) $("#" + id).addEventListener("input", update);
  for (const box of [$("#cV"), $("#prA")]) box.addEventListener("input", () => TYPED.set(box, { text: box.value, code: CODE }));
  $("#cSw").addEventListener("click", swap);
  conv();

  $("#prNew").addEventListener("click", newP);
  $("#prWs").addEventListener("click", printSheet);
  $("#prSh").addEventListener("input", () => $("#prSh").setCustomValidity(""));
  $("#prChk").addEventListener("click", chk);
  $("#prA").addEventListener("keydown", e => {
    if (e.key === "Enter") chk();
  });

  $("#quizNew").addEventListener("click", restart);

  for (const tab of $$(".tab")) {
    tab.addEventListener("click", () => {
      openTab(tab.dataset.tab);
      history.replaceState(null, "", "#" + tab.dataset.tab);
      window.scrollTo(window.scrollX, 0);
      opened(tab.dataset.tab);
    });
  }

  window.addEventListener("hashchange", fromHash);
  fromHash();

  $("#dlOffline").addEventListener("click", saveCopy);
  $("#dlBtn").addEventListener("click", e => {
    e.stopPropagation();
    showMenu(false, "lg");
    showMenu($("#dlMenu").hidden);
  });
  $("#lgBtn").addEventListener("click", e => {
    e.stopPropagation();
    showMenu(false);
    showMenu($("#lgMenu").hidden, "lg");
  });
  for (const item of $$("#lgMenu button")) {
    // Focus back; the language said in a task of its own (Orca drops a flood).
    item.addEventListener("click", () => {
      const code = langOf(item.lang), tag = item.dataset.tag;
      switchTo(code, tag !== code || code === CODE ? tag : LAST.get(code) ?? code);
      $("#lgBtn").focus();
      setTimeout(() => say(item.textContent));
    });
  }
  $(".nu").addEventListener("click", e => {
    const b = e.target.closest("button");
    if (b) numerals(b.value);
  });
  document.addEventListener("click", () => {
    showMenu(false);
    showMenu(false, "lg");
  });

  window.MP = { open: openTab, _t: { QG, fmt, pw } };
})();

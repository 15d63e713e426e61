  // Practice worksheet: twelve problems on one printed sheet, their key on the next
  // A sheet's number seeds its draws: the same sheet in any browser.
  const sheet = n => {
    const r = seeded(n), pick = a => a[Math.floor(r() * a.length)], list = [];
    while (list.length < 12) {
      const P = drawP(pick);
      if (!list.some(Q => Q.f === P.f && Q.t === P.t)) list.push(P);
    }
    return list;
  };
  const sheetHtml = n => {
    const list = sheet(n), no = (i, h) => `<li><span>${i + 1}.</span> ${h}</li>`;
    // Printed only: no words for screen readers.
    return rtl(`<section class="wsp"><div class="wshead"><h2>${L.wsTitle}</h2>` +
      `<p>${L.wsNo(n)}</p></div>` +
      loc(`<p class="wsname">${L.wsName.map(w => `${w} <span class="wsline"></span>`).join(" ")} ${L.wsScore ?? "/ 12"}</p>` +
      `<p>${L.wsDo}</p>` +
      `<ol>${list.map((P, i) => no(i, `<span>${L.wsItem?.(`${P.v} ${P.f[1]}${P.b}`, P.t[1] + P.b) ?? question(P)}</span>` +
        `<span class="wsline"></span><span>${P.t[1]}${P.b}</span>`)).join("")}</ol>` +
      `<p class="wshint">${L.wsHint}</p>`) + "</section>" +
      `<section class="wsk"><h2>${L.wsKey(n)}</h2>` +
      loc(`<ol>${list.map((P, i) => no(i, `<span>${solution(P)}</span>`)).join("")}</ol>`) +
      `<p>${L.wsAgain(n)}</p></section>`);
  };
  // Prints the sheet the box names, or a new one. print() returns when its dialog closes, unless
  // the browser said beforeprint: then afterprint is waited for.
  const printSheet = () => {
    const box = $("#prSh"), typed = typedIn(box.value).trim();
    if (!/^\d{0,6}$/.test(typed)) {
      box.setCustomValidity(L.wsBad);
      box.reportValidity();
      return;
    }
    const n = typed === "" ? 10000 + Math.floor(Math.random() * 90000) : Number(typed);
    document.body.insertAdjacentHTML("beforeend", `<div id="ws">${sheetHtml(n)}</div>`);
    let started = false, over = false;
    const began = () => { started = true; };
    const done = () => {
      if (over) return;
      over = true;
      removeEventListener("beforeprint", began);
      removeEventListener("afterprint", done);
      $("#ws").remove();
      $("#prWs").focus();
      say(L.wsSent(n));
    };
    addEventListener("beforeprint", began);
    addEventListener("afterprint", done);
    print();
    if (!started) done();
  };


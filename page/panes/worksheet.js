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
  const sheetHtml = n => as("glyph", () => {
    const list = sheet(n), no = (i, h) => `<li><span>${whole(i + 1)}.</span> ${h}</li>`, id = whole(n);
    return `<section class="wsp"><div class="wshead"><h2>${L.wsTitle}</h2>` +
      `<p>${L.wsNo(id)}</p></div>` +
      // (A field's line after its label, or where the label puts it: Japan's ＿年＿組; the name's the
      // longest.)
      `<p class="wsname">${L.wsName.map((w, i) => {
        const line = `<span class="wsline${i === (L.wsWide ?? 0) ? " wide" : ""}"></span>`;
        return w.includes("＿") ? w.replace("＿", line) : `${w} ${line}`;
      }).join(" ")} ${text(L.wsScore ?? "/ 12")}</p>` +
      `<p>${text(L.wsDo)}</p>` +
      `<ol>${list.map((P, i) => no(i, `<span>${L.wsItem?.(given(P), unit(P.t[1], P.b)) ?? question(P)}</span>` +
        `<span class="wsline"></span><span>${unit(P.t[1], P.b)}</span>`)).join("")}</ol>` +
      `<p class="wshint">${text(L.wsHint)}</p></section>` +
      `<section class="wsk"><h2>${L.wsKey(id)}</h2>` +
      `<ol>${list.map((P, i) => no(i, `<span>${solution(P)}</span>`)).join("")}</ol>` +
      `<p>${L.wsAgain(id)}</p></section>`;
  });
  // print() returns when its dialog closes, unless the browser said beforeprint: then afterprint is
  // waited for.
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
      say(() => L.wsSent(whole(n)));
    };
    addEventListener("beforeprint", began);
    addEventListener("afterprint", done);
    print();
    if (!started) done();
  };


// Portuguese (Português), as Brazil's ensino médio writes it, with Portugal's Físico-Química as a
// region that Angola, Mozambique and the other countries of the long scale share; page/lang/README.md
// says what each entry is.
// (The stress a prefix's last vowel takes before metro: quilômetro, centímetro, decâmetro.)
const PT_STRESS = (o) => (p) => p.replace(/[aio]$/, v => ({ a: "â", i: "í", o }[v]));
TEXTS.pt = {
  name: "Português (Brasil)",
  tag: "pt-BR",
  language: "Idioma",
  notation: {
    mark: ",", group: 1, minus: "−", times: "×", gaps: { unit: "\u00a0", times: "\u00a0" }, ten: true, plural: "pt",
    symbols: { M: "mol/L" },
    words: {
      pow: "elevado a", minus: "menos", equals: "é igual a", times: "vezes", pm: "mais ou menos",
      area: (n, p, one) => `${p && PT_STRESS("ô")(p)}metro${one ? "" : "s"} ${+n === 2 ? "quadrado" : "cúbico"}${one ? "" : "s"}`
    },
    // Every symbol heard in words (a voice drops the minus and the raised digits, and says "cá eme").
    say: {
      units: {
        m: { one: "metro", other: "metros" }, g: { one: "grama", other: "gramas" }, L: { one: "litro", other: "litros" },
        mol: { one: "mol", other: "mols" }, s: { one: "segundo", other: "segundos" }, J: { one: "joule", other: "joules" },
        Pa: { one: "pascal", other: "pascals" }, Hz: { one: "hertz", other: "hertz" }, W: { one: "watt", other: "watts" },
        B: { one: "byte", other: "bytes" }, t: { one: "tonelada", other: "toneladas" }, Å: { one: "angstrom", other: "angstroms" }
      },
      // The prefix joined as the words are spelt: quilômetro, milissegundo, quilograma.
      join: (p, name, u) => (u === "m" ? PT_STRESS("ô")(p) + name : /^[sr]/.test(name) && /[aeiou]$/.test(p) ? p + name[0] + name : p + name),
      power: (base, sign, d) => `${base} elevado a ${sign ? sign + " " : ""}${d}`,
      pow: { "²": { one: "quadrado", other: "quadrados" }, "³": { one: "cúbico", other: "cúbicos" } }, after: true, per: " por ",
      times: "vezes", signs: { "−": "menos", "≈": "aproximadamente igual a", "±": "mais ou menos", "～": "a" },
      none: "nenhum", omit: "não mostrado", letters: { "µ": "mi" }
    },
    blank: ["?", "quantos"],
    // The point between thousands, as Brazil writes amounts (1.234.567, 25.000,5); "2.500" is asked.
    read: { groups: { mark: "." } }
  },
  alt: {
    pow: " elevado a ", cur: ", seção atual", ok: " (resposta correta)",
    bad: " (resposta dada, incorreta)", fin: "Teste concluído."
  },
  page: {
    "title": "Vantorel · Prefixos do SI | Quenlar Education",
    "meta[name=description]@content": "Todos os prefixos do SI, de quecto a quetta, com símbolos e potências de dez, um conversor de prefixos (também para unidades ao quadrado e ao cubo), a escada dos prefixos, exercícios de conversão e um teste.",
    "h1 span": "· Prefixos do SI",
    "nav.tabs@aria-label": "Seções",
    ".tab": ["Tabela de prefixos", "Conversor", "Escada e regras", "Exercícios", "Teste"],
    "#dlBtn": "Baixar <span aria-hidden=\"true\">▾</span>",
    "#dlOffline": "Versão off-line (abre em qualquer navegador, sem internet)",
    "#pane-table h2": "Prefixos do SI",
    "#pane-table [role=region]@aria-label": "Tabela de prefixos",
    "#pane-table .sec > p": [
      "Os 24 prefixos do SI, incluindo os quatro que a Conferência Geral de Pesos e Medidas (CGPM) adotou em 2022: ronna (R), quetta (Q), ronto (r) e quecto (q). Nos símbolos, maiúsculas e minúsculas são diferentes.",
      "Por extenso na escala curta, como no inglês: {=10⁹} = um bilhão, {=10¹²} = um trilhão. Em Portugal e nos países africanos de língua portuguesa, {=10⁹} = mil milhões e {=10¹²} = um bilião: na dúvida, escreva a potência de dez. Além de {=10^±12}, o valor decimal não é mostrado. Na memória do computador, prefixos binários: {=1 KiB} = {=1\u202f024} bytes, mas {=1 kB = 1\u202f000} bytes."
    ],
    "#pane-convert h2": "Conversor de prefixos",
    "#pane-convert label": ["valor ", "de ", "unidade ", "expoente (só metro) ", "para "],
    "#cV@aria-label": "Valor",
    "#cF@aria-label": "Prefixo de origem",
    "#cB@aria-label": "Unidade",
    "#cT@aria-label": "Prefixo de destino",
    "#cP option": ["1", "2 (área)", "3 (volume)"],
    "#cSw@title": "Inverter",
    "#cSw@aria-label": "Inverter os prefixos",
    "#pane-convert .sec > p": "Método: ache o expoente de cada prefixo, subtraia (origem − destino) e multiplique por 10 elevado a essa diferença. Em unidades ao quadrado ou ao cubo, a diferença dos expoentes é dobrada ou triplicada: {=1 m³ = (10² cm)³ = 10⁶ cm³}.",
    "#pane-ladder h2": "A escada dos prefixos",
    "svg.ladder@aria-label": "Escada dos prefixos, de quilo a mili",
    "svg.ladder@aria-description": "Sete degraus, da esquerda para a direita, cada unidade dez vezes menor que a anterior: quilo (k), 10 elevado a 3; hecto (h), 10 elevado a 2; deca (da), 10 elevado a 1; a unidade sem prefixo (m, g, L), 1; deci (d), 10 elevado a menos 1; centi (c), 10 elevado a menos 2; mili (m), 10 elevado a menos 3. Descer um degrau: multiplique por 10 (vírgula para a direita). Subir um degrau: divida por 10 (vírgula para a esquerda).",
    ".ladder text[font-size='13'], .rungs p": ["Descer um degrau: × 10 (vírgula para a direita)", "Subir um degrau: ÷ 10 (vírgula para a esquerda)"],
    ".ladder text[font-size='16'][fill='#fff'], .rungs .base b": "m, g, L",
    "#pane-ladder .sec > p": "De quilo a mili, cada degrau é um fator 10 (a escadinha km, hm, dam, m, dm, cm, mm); acima e abaixo, os prefixos usuais andam de {=1\u202f000} em {=1\u202f000} ({=10³}): mega, giga, tera, …; micro, nano, pico, …",
    "#pane-ladder h3": ["Regras para escrever prefixos", "Equivalências úteis"],
    "#pane-ladder .steps li": [
      "O símbolo do prefixo vem colado ao da unidade, sem espaço: {@km}, {@mL}, {@µs}. Símbolos não levam ponto nem plural: {=5 km} (não 5 Km nem 5 kms), {=200 g} (não 200 gr).",
      "Maiúsculas e minúsculas têm significado: m é mili ({=10⁻³}), mas M é mega ({=10⁶}); p é pico, mas P é peta. M sozinho (“solução {=0,1 M}”, em rótulos e livros antigos) quer dizer mol/L: hoje escrevemos {=0,1 mol/L}. A massa molar é <var>M</var>, em itálico (g/mol).",
      "Nunca junte dois prefixos: nm, não mµm; ng, não µmg.",
      "Os prefixos vão no grama, não no quilograma: mg, não µkg; Mg (1 tonelada), não kkg.",
      "O expoente vale também para o prefixo: {=cm³} quer dizer {=(cm)³ = 10⁻⁶ m³}, e não c({=m³}); {=1 cm³} é o “cc” das seringas.",
      "O símbolo de micro é a letra grega µ (mi); “u” ou “mcg” só quando não dá para escrever µ.",
      "Por extenso, prefixo e unidade formam uma palavra, com minúscula: quilômetro, megajoule, milissegundo. “Um quilo” é {=1 kg} na feira, mas quilo sozinho é um prefixo."
    ],
    "#pane-ladder td": ["{=1 mL = 1 cm³}", "{=1 L = 1 dm³ = 1\u202f000 cm³}", "{=1 m³ = 1\u202f000 L}", "{=1 Å = 0,1 nm = 100 pm}", "{=1 µm = 1\u202f000 nm}", "{=1 t} (tonelada) = {=1\u202f000 kg = 1 Mg}", "{=1 mmol} em {=1 mL}: {=1 mol/L}", "{=1 µg/mL = 1 mg/L ≈ 1 ppm} em água"],
    "#pane-practice h2": "Exercícios de conversão",
    "#pane-practice label": "Número da lista ",
    "#prSh@placeholder": "nova",
    "#prWs": "Imprimir lista de exercícios",
    "#prNew": "Novo exercício",
    "#prA@placeholder": "sua resposta",
    "#prA@aria-label": "Resposta",
    "#prChk": "Verificar",
    "#pane-practice p.small": "Escreva a resposta como número decimal ou em notação científica, por exemplo {=0,0025}; {=2,5e-3} ou {=2,5 × 10⁻³}. Aqui os milhares são separados por um espaço ({=25\u202f000}), não por ponto, para não confundir com a vírgula.",
    "#pane-quiz h2": "Teste de autoavaliação",
    "#quizNew": "Novo teste",
    "footer > span:first-child": "Fonte: BIPM, <i>O Sistema Internacional de Unidades (SI)</i>, 9ª edição (2019), com os prefixos da CGPM de 2022."
  },
  pfx: ["quetta", "ronna", "iota", "zeta", "exa", "peta", "tera", "giga", "mega", "quilo", "hecto", "deca", "",
    "deci", "centi", "mili", "micro", "nano", "pico", "femto", "atto", "zepto", "iocto", "ronto", "quecto"],
  head: ["Prefixo", "Símbolo", "Fator", "Valor decimal", "Por extenso (escala curta)", "Uso em química"],
  noPrefix: "sem prefixo",
  adopted: "adotado pela CGPM em 2022",
  words: {
    30: "um nonilhão", 27: "um octilhão", 24: "um septilhão", 21: "um sextilhão", 18: "um quintilhão",
    15: "um quatrilhão", 12: "um trilhão", 9: "um bilhão", 6: "um milhão", 3: "mil", 2: "cem", 1: "dez", 0: "um",
    "-1": "um décimo", "-2": "um centésimo", "-3": "um milésimo", "-6": "um milionésimo", "-9": "um bilionésimo",
    "-12": "um trilionésimo", "-15": "um quatrilionésimo", "-18": "um quintilionésimo", "-21": "um sextilionésimo",
    "-24": "um septilionésimo", "-27": "um octilionésimo", "-30": "um nonilionésimo"
  },
  use: {
    "k": "quilograma (kg), quilojoule (kJ)",
    "M": "megajoule (MJ), megahertz (MHz)",
    "G": "gigahertz (GHz)",
    "h": "hectopascal (hPa): meteorologia",
    "da": "pouco usado (decagrama)",
    "d": "decilitro (dL): glicose em mg/dL",
    "c": "centímetro (cm), {=1 cm³ = 1 mL}",
    "m": "mililitro (mL), milimol (mmol)",
    "µ": "micrômetro (µm), microlitro (µL)",
    "n": "nanômetro (nm): luz visível",
    "p": "picômetro (pm): raios atômicos",
    "f": "femtossegundo (fs)",
    "T": "terabyte (TB), terawatt (TW)",
    "P": "petagrama (Pg) de carbono"
  },

  units: { m: "metro", g: "grama", L: "litro", mol: "mol", s: "segundo", J: "joule", Pa: "pascal", M: "mol por litro", Hz: "hertz", W: "watt" },
  none: "sem prefixo",
  pfxOpt: (s, name) => `${s} — ${name}`,
  unitOpt: (s, name) => `${s} (${name})`,
  enter: "Escreva um número.",
  same: r => `${r} — mesmo prefixo, sem mudança.`,
  // A unit without a prefix is its own factor: only the prefixed unit's is said.
  both: (x, y, fs, ts) => !fs ? `${y}.` : !ts ? `${x}.` : `${x} e ${y}.`,
  raised: (n, x) => `A unidade está ${+n === 2 ? "ao quadrado" : "ao cubo"}, então o fator do prefixo também é elevado ${+n === 2 ? "ao quadrado" : "ao cubo"}: ${x}.`,
  change(x, d, p, m) {
    return `Diferença dos expoentes: ${x}; portanto, ${d > 0 ? "multiplique" : "divida"} por ${p} (desloque ${this.marks.c} ${m} ${+m === 1 ? "casa" : "casas"} para a ${d > 0 ? "direita" : "esquerda"}).`;
  },
  answer: r => `Resposta: ${r}.`,
  convert: (q, u) => `Converta <b>${q}</b> em <b>${u}</b>.`,
  why: (x, a, b, d, p) => `${x}. Os expoentes são ${a} e ${b}; a diferença é ${d}; portanto, ${d >= 0 ? "multiplique" : "divida"} por ${p}.`,
  typeNum: "Escreva um número, por exemplo: {=2\u202f500}; {=2,5e3} ou {=2,5 × 10³}.",
  numberOnly: "Escreva só o número, sem a unidade.",
  big: "O número é grande demais.",
  // c: the mark that may stand between thousands (the point, the comma being the decimal mark).
  amb: (a, b) => b ? `${a} ou ${b}? Escreva ${a} sem o ponto, ou ${b} se o ponto era a vírgula.` : `Escreva ${a}: aqui os milhares são separados por um espaço.`,
  litres: "Volume: {=1 dm³ = 1 L}; {=1 cm³ = 1 mL}.",
  right: "Resposta correta.",
  wrong: "Resposta incorreta.",
  wsTitle: "Prefixos do SI: lista de exercícios",
  wsNo: n => `Lista nº ${n}`,
  wsName: ["Nome", "Nº", "Turma", "Data", "Nota"],
  wsDo: "Converta cada grandeza. Escreva a resposta na linha antes da unidade.",
  wsHint: "Escreva cada resposta como número decimal ou em notação científica, por exemplo {=0,0025} ou {=2,5 × 10⁻³}.",
  wsItem: q => `${q} =`,
  wsKey: n => `Gabarito · lista nº ${n}`,
  wsAgain: n => `Para imprimir esta lista de novo: na seção Exercícios, escreva ${n} no campo “Número da lista” e clique em “Imprimir lista de exercícios”.`,
  wsBad: "Escreva um número de lista com até seis algarismos, ou deixe o campo vazio para uma lista nova.",
  wsSent: n => `Janela de impressão fechada: lista número ${n}.`,
  q1: (name, s) => `Que fator representa o prefixo <b>${name}</b> (${s})?`,
  q2: name => `Qual é o símbolo do prefixo <b>${name}</b>?`,
  w1: (name, p) => `O prefixo ${name} representa ${p}`,
  w2: (name, s) => `O símbolo de ${name} é ${s}`,
  stop: ".",
  mu: " (letra grega mi; “u” só quando não dá para escrever µ)",
  caseM: " Atenção às maiúsculas e minúsculas: m = mili ({=10⁻³}), M = mega ({=10⁶}).",
  w3: ({ facts, up, d, n }) => `${facts.join(" e ")}; portanto, ${d < 0 ? "divida" : "multiplique"} por ${up}. Apresente o resultado com ${n} ${+n === 1 ? "algarismo significativo" : "algarismos significativos"}.`,
  q3: q => `${q}`,
  q4: q => `${q} é igual a…`,
  progress: (i, n, s) => `Questão ${i} de ${n} · Pontuação ${s}`,
  next: "Próxima questão →",
  see: "Ver resultado",
  score: (s, n) => `Resultado: ${s} de ${n}`,
  newQuiz: "Novo teste",
  missed: "Questões erradas",
  yours: "Resposta dada: ",
  rightIs: "Resposta correta: ",
  allRight: "Todas as respostas estão corretas: nada a revisar.",
  retry: n => +n === 1 ? "Refazer a questão errada" : `Refazer as ${n} questões erradas`,
  base: "sem prefixo",
  mark: { c: { ",": "a vírgula", ".": "o ponto decimal" } },
  // Portugal: the long scale, its spelling (quilómetro, secção), its school words (ficha de trabalho,
  // soluções, transferir), « », mole, mol/dm³ and its plural rule, which Angola, Mozambique, Cabo
  // Verde, Guinea-Bissau, São Tomé, Timor-Leste and Macao share (Intl gives Angola and Mozambique
  // Brazil's).
  regions: {
    PT: {
      menu: "Português (Portugal)",
      notation: {
        group: 2, plural: "pt-PT", symbols: { M: "mol/dm³" },
        words: { area: (n, p, one) => `${p && PT_STRESS("ó")(p)}metro${one ? "" : "s"} ${+n === 2 ? "quadrado" : "cúbico"}${one ? "" : "s"}` },
        say: {
          units: { mol: { one: "mole", other: "moles" } },
          join: (p, name, u) => (u === "m" ? PT_STRESS("ó")(p) + name : /^[sr]/.test(name) && /[aeiou]$/.test(p) ? p + name[0] + name : p + name)
        }
      },
      spell: [["ômetro", "ómetro"], ["atômico", "atómico"], ["Seções", "Secções"], ["seção", "secção"], ["“", "«"], ["”", "»"],
        ["9ª", "9.ª"], ["nº", "n.º"], ["Nº", "N.º"], ["off-line", "offline"], ["sem internet", "sem ligação à internet"],
        ["ache", "encontre"], ["não dá para escrever", "não é possível escrever"], ["feira", "mercearia"],
        ["mol por litro", "mole por decímetro cúbico"], ["mol/L", "mol/dm³"], ["mols", "moles"]],
      page: {
        "#dlBtn": "Transferir <span aria-hidden=\"true\">▾</span>",
        "#pane-table .sec > p": [
          "Os 24 prefixos do SI, incluindo os quatro que a Conferência Geral de Pesos e Medidas (CGPM) adotou em 2022: ronna (R), quetta (Q), ronto (r) e quecto (q). Nos símbolos, maiúsculas e minúsculas são diferentes.",
          "Por extenso na escala longa: {=10⁹} = mil milhões, {=10¹²} = um bilião (no Brasil e em inglês, um bilhão e um trilhão: na dúvida, escreva a potência de dez). Além de {=10^±12}, o valor decimal não é mostrado. Prefixos binários: {=1 KiB} = {=1\u202f024} bytes, mas {=1 kB = 1\u202f000} bytes."
        ],
        "#pane-practice label": "Número da ficha ",
        "#prWs": "Imprimir ficha de trabalho",
        "#prSh@placeholder": "nova",
        "#prA@placeholder": "a sua resposta",
        "#pane-ladder .sec > p": "De quilo a mili, cada degrau é um fator 10 (km, hm, dam, m, dm, cm, mm); acima e abaixo, os prefixos usuais andam de {=1\u202f000} em {=1\u202f000} ({=10³}): mega, giga, tera, …; micro, nano, pico, …",
        "#pane-quiz h2": "Teste de autoavaliação"
      },
      head: ["Prefixo", "Símbolo", "Fator", "Valor decimal", "Por extenso (escala longa)", "Uso em química"],
      words: {
        30: "um quintilião", 27: "mil quatriliões", 24: "um quatrilião", 21: "mil triliões", 18: "um trilião",
        15: "mil biliões", 12: "um bilião", 9: "mil milhões",
        "-9": "um milésimo de milionésimo", "-12": "um bilionésimo", "-15": "um milésimo de bilionésimo", "-18": "um trilionésimo",
        "-21": "um milésimo de trilionésimo", "-24": "um quatrilionésimo", "-27": "um milésimo de quatrilionésimo", "-30": "um quintilionésimo"
      },
      units: { mol: "mole", M: "mole por decímetro cúbico" },
      wsTitle: "Prefixos do SI: ficha de trabalho",
      wsNo: n => `Ficha n.º ${n}`,
      wsName: ["Nome", "N.º", "Turma", "Data", "Classificação"],
      wsKey: n => `Soluções · ficha n.º ${n}`,
      wsAgain: n => `Para imprimir esta ficha de novo: na secção Exercícios, escreva ${n} no campo «Número da ficha» e clique em «Imprimir ficha de trabalho».`,
      wsBad: "Escreva um número de ficha com até seis algarismos, ou deixe o campo vazio para uma ficha nova.",
      wsSent: n => `Janela de impressão fechada: ficha número ${n}.`,
      progress: (i, n, s) => `Pergunta ${i} de ${n} · Pontuação ${s}`,
      next: "Pergunta seguinte →",
      missed: "Perguntas erradas",
      retry: n => +n === 1 ? "Repetir a pergunta errada" : `Repetir as ${n} perguntas erradas`
    },
    AO: "PT", MZ: "PT", CV: "PT", GW: "PT", ST: "PT", TL: "PT", MO: "PT"
  }
};

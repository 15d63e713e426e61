# Starts Orca much as /usr/bin/orca does, for a test that listens to it:
# - the debug log is line-buffered, so that each utterance can be read as soon as it is spoken
#   (Orca's own --debug-file is block-buffered and fills only when Orca flushes or exits);
# - the log keeps Orca's information level (utterances, events, dropped events) and marks what is
#   said for a live region, but neither its finest tracing nor the details of every event's objects:
#   gathering those takes a round of questions to Firefox per event, which slows Orca down on a
#   loaded machine;
# - no braille display is looked for, and key echo and reading the whole page on load are off, so
#   that what is heard after each key is the page's answer to it (a key pressed during that reading
#   would end it by putting the caret back into the document, taking the focus away from where the
#   key had moved it);
# - speech is at the fastest rate: the words are the same, and speech-dispatcher hands on the next
#   utterance only when the last one has been played;
# - no check for other Orcas of this user and no renaming of the process to "orca": the test
#   runs on its own display and buses, beside whatever else runs here.
# - the voice speaks LANGUAGE when one is given, as a user sets it in Orca's voice preferences (by
#   default Orca speaks the desktop's language, whatever the language of the page).
# Usage: orca-live.py LOGFILE [LANGUAGE]
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_INFO
debug.printDetails = lambda *args, **kwargs: None
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, as Orca's launcher does)
from orca.acss import ACSS  # noqa: E402
from orca.speechserver import VoiceFamily  # noqa: E402

FAST = {ACSS.RATE: 99}
if len(sys.argv) > 2 and sys.argv[2]:
    FAST[ACSS.FAMILY] = VoiceFamily({VoiceFamily.NAME: None, VoiceFamily.LANG: sys.argv[2], VoiceFamily.DIALECT: ""})
manager = orca.getSettingsManager()
manager.activate(None, {
    "enableBraille": False, "enableKeyEcho": False, "sayAllOnLoad": False,
    "voices": {"default": ACSS(FAST), "system": ACSS(FAST), "hyperlink": ACSS(FAST),
               "uppercase": ACSS({**FAST, ACSS.AVERAGE_PITCH: 7.0})},
})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

"""Walks the accessibility trees of the editor, the slide dialog, the import
window and the player as a screen reader sees them through AT-SPI: every
control that takes the focus has a name and a role of its own. The windows
are opened and closed by keys alone (F2, Ctrl+I, F5, Esc)."""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

program = sys.argv[1]
work = tempfile.mkdtemp()
show = os.path.join(work, "zwei.dia")
with open(show, "w", newline="") as file:
    file.write('1280\r\n1024\r\n"C:\\Musik"\r\n')
    for name in ("eins", "zwei"):
        file.write(f'"{work}/{name}.png"\r\n10\r\n20\r\n"0"\r\n100\r\n80\r\n100\r\n3000\r\n"Kein"\r\n')
        file.write(f'"{name}"\r\n14\r\n"16777215"\r\n"Unten"\r\n"Arial"\r\n14\r\n"0"\r\n"0"\r\n"0"\r\n')
        file.write(f'"{name}.png"\r\n')

environment = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="de_DE.UTF-8", HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"))
for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
    environment.pop(name, None)
kormel = subprocess.Popen([program, show], env=environment,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

GENERIC = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_INVALID}
problems = []


def fail(message):
    kormel.kill()
    sys.stderr.write(message + "\n")
    sys.stderr.write(kormel.stderr.read().decode(errors="replace") if kormel.stderr else "")
    sys.exit(1)


def application():
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "kormel":
                return app
        time.sleep(0.1)
    fail("Kormel erschien nicht auf dem AT-SPI-Bus.")


def window(app, title):
    for _ in range(300):
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.name == title and \
                    frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        time.sleep(0.1)
    fail(f"Das Fenster \"{title}\" erschien nicht.")


def gone(app, title):
    for _ in range(300):
        if not any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title and
                   app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
                   for i in range(app.childCount)):
            return
        time.sleep(0.1)
    fail(f"Das Fenster \"{title}\" schloss sich nicht.")


def part_of_another(node):
    """The text field and the list of a combo box are spoken through the
    combo box; a tab container hands the focus to its tabs."""
    parent = node.parent
    if parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return True
    if parent is not None and parent.parent is not None and \
            parent.parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return True
    return any(node.getChildAtIndex(i) is not None and
               node.getChildAtIndex(i).getRole() == pyatspi.ROLE_PAGE_TAB_LIST
               for i in range(node.childCount))


def walk(node, title, found):
    state = node.getState()
    if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING) and \
            not part_of_another(node):
        found.append(node)
        where = f"{node.parent.getRoleName()} \"{node.parent.name}\"" if node.parent else "-"
        if not node.name.strip():
            problems.append(f"{title}: {node.getRoleName()} ohne Namen, in {where}")
        if node.getRole() in GENERIC:
            problems.append(f"{title}: \"{node.name}\" ohne eigene Rolle ({node.getRoleName()})")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, title, found)


def check(frame, title, least):
    found = []
    walk(frame, title, found)
    if len(found) < least:
        problems.append(f"{title}: nur {len(found)} Bedienelemente gefunden")
    return found


def focus(title):
    """Gives the X window of that title the keyboard (there is no window
    manager to do it)."""
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]])
            return
        time.sleep(0.1)
    fail(f"Kein X-Fenster \"{title}\".")


def key(*keys):
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


app = application()
editor = None
# The editor's title carries the show's name; it is the first frame shown.
for _ in range(300):
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    editor = next((f for f in frames if f is not None and f.name.startswith("Kormel")), None)
    if editor is not None:
        break
    time.sleep(0.1)
if editor is None:
    fail("Der Editor erschien nicht.")
check(editor, "Editor", 8)

focus("^Kormel")
key("F2")
check(window(app, "Dia hinzufügen"), "Dia-Dialog", 8)
focus("^Dia hinzuf")
key("Escape")
gone(app, "Dia hinzufügen")

focus("^Kormel")
key("ctrl+i")
check(window(app, "Bilder importieren"), "Import", 6)
focus("^Bilder importieren$")
key("Escape")
gone(app, "Bilder importieren")

focus("^Kormel")
key("F5")
player = window(app, "Dia-Show läuft")
check(player, "Vorführung", 4)
if not re.match(r"Bild [12] von 2: ", player.description):
    problems.append(f"Vorführung: das Dia wird nicht angesagt ({player.description!r})")
focus("^Form3$")
key("Escape")
gone(app, "Dia-Show läuft")

kormel.terminate()
kormel.wait(30)
if problems:
    sys.stderr.write("\n".join(problems) + "\n")
    sys.exit(1)
print("Editor, Dia-Dialog, Import und Vorführung: jedes Bedienelement hat Namen und Rolle.")

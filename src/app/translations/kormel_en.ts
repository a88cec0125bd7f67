<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Many thanks to the following people:
the Qt project for the foundation every window stands on,
the authors of libjpeg-turbo, libpng, libtiff and libwebp for reading the pictures,
everyone who tests Kormel, for their patience and their bug reports.
Best wishes and have fun with your slide shows!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel is distributed under its licence without any warranty.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Please Read</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> Version 1.3 has been tested inside out and ALL known bugs of the earlier versions have been removed!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Congratulations, you have found the one and only &apos;Easter egg&apos;! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Sadly, it doesn&apos;t do anything... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Still, do drop by the Kormel home page! Where to find it is written in the README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>One picture</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Above each other</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>One large, two small</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Crop of:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>From below</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Typewriter</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Appears:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Picture %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Each picture fills its cell; the sliders move the part shown.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Several pictures on one slide: choose slides in the overview and “Merge into one slide”.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Composes slide shows from pictures, plays them full screen and exports them.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Plays the show full screen from the first slide; the program ends when the show ends.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Frame size of the video in pixels, such as 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Frames per second of the video.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>show</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>The show file (.dia) to open, play or export.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[show]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>target</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>For an export: the target file or the target folder.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[target]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>“%1 --help” shows what is possible.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play needs a show file.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Too many arguments: “%1”.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>An empty file name names no file.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 applies only together with --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>“%1” is not a frame size: expected is WIDTHxHEIGHT with %2 to %3 pixels a side, such as 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>“%1” is not a frame rate: expected is a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>“%1” names no file.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>“%1” is not possible: the width and height of a video must be even numbers, such as %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 needs a show file and a target folder.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 needs a show file and a target file.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Only one of %1 and %2 is possible at a time.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>With notes: after each slide that has notes, a page with its notes.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes only goes with %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>With “auto”, every picture without a motion of its own moves, framed on what matters in it (when playing and in every export).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion only applies when playing (--play) and to an export.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>“%1” is no motion: the one possible is “auto”.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>With --play: starts the remote control at this address and prints its page with the code on standard error.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADDRESS:PORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote only works together with --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>“%1” is not an address with a port: ADDRESS:PORT is expected, such as 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Only one show can be opened at a time. Please drop a single show file here.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Please drop either pictures or a show here, not both at once.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>The slide show&apos;s companion file could not be read:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>The slide show opens without it; the file is kept until you save.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Slide Show (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Do you really want to create a new slide show?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Do you really want to open another file? This will close this project irrevocably!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>The file could not be opened:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>The file contains more than 10000 slides. The first 10000 were read, the rest was left out.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>The file could not be saved:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Quick Tip: Open file</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Quick Tip: Save file</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Quick Tip: Add slide</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Quick Tip: Start slide show</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Quick Tip: Centre slide</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Quick Tip: Slide preview</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Quick Tip: Previous page</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Quick Tip: Double-click to go to page 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Quick Tip: Next page</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Add Slide</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Edit Slide</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Remove Slide</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centre Slide</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Start Slide Show</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Quick Tip: No object selected</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Close Preview</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Inserting pictures: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Screen for the Show</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Choose Music...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Remove Music</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Fit Display Times to Music</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Music (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Choose Music</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Music of the show: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>The show has no music.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Clear List</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Undoes the last change to the slide show</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Restores the change that was undone</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Move Slide Earlier</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Moves the slide one place earlier</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Move Slide Later</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Moves the slide one place later</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Insert New Slide Here...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Inserts a new slide after the slide on view</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplicate Slide</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Inserts a copy of the slide right after it</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Shows all slides at a glance</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Place Picture</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>The slide show is full: at most 10000 slides are possible.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Move Slide</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The slide show has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Preview Strip</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Move with the arrow keys, with Shift in steps of 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Slide %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Empty preview</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Move Picture</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Like the &amp;System</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Takes effect when Kormel next starts</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>How to begin a slide show:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Add Pictures... – choose photos, each becomes a slide</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Import a Folder... – many pictures at once</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Or drag pictures here from the file manager.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Open a Slide Show...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add Pictures</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Add Pictures...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Makes new slides of chosen pictures</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Shows the whole page in the window</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Shows the page at its actual size (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Slide: %1 s · Slide show: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Slide show: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>The slide show cannot start here: the page box reads “%1”, and there is no slide there. Please enter a page from 1 to %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Page view</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Presenter View</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>With two screens, shows the slide, the next one, the notes and the times on the other</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Remote control...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Controls the presentation from a phone</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Insert Text Slide...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Adds a slide of text only, such as a title</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Slide show (*.dia *.kormel);;Slide show (*.dia);;Packed slide show (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Find Missing Pictures...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>The packed show “%1” is unpacked into the folder “%2” and opened from there; the packed file stays as it is.

“Yes” unpacks it there, “No” lets you choose another folder.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Folder for the packed show</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Unpacking the packed show...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>The packed show could not be opened:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Find missing pictures</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Missing pictures: %1. “File” → “Find Missing Pictures...” finds them.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Pictures found in the show’s folder: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>All pictures of the show are there.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Folder with the missing pictures</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Looking for the missing pictures...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>All missing pictures were found: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Found: %1 of %2 missing pictures. Not found yet:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(several files of this name, none fits clearly)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… and %1 more.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>The show file %1 could not be read (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 names no screen size.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Left out: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Written: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel only replaces a web page it wrote itself.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel knows no export “%1”.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>The companion file %1 could not be read; the show is exported without it.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>The show is being exported...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>%1 could not be written.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 was written without these files:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Export with notes?
Each slide that has notes is followed by a page with its notes.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>picture not found</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>not a picture Kormel can read</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>could not be written</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>could not be copied to %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>music not found</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>“%1” belongs to the show itself (the show file, its companion file, a picture or the music) and is not overwritten. Please choose another target file.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Export Slide Show</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Name of the show:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Slide Show - Untitled</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Export to...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Create Folder</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Copying files... Please wait</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Please enter the name of the new folder!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>The folder could not be deleted because it contains data!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>The name of the show must not contain a slash.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>The file %1 is the open slide show. Please choose another name or folder for the export.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>The following files could not be exported:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Copies the show with all its pictures into the target folder, without a window.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>The file %1 already exists.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>The export was cancelled.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Export as Video...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Writes the show as a video to the target file, without a window.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Video (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Export as Web Page...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Writes the show as a web page into the target folder, without a window.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Export as PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Writes the show as a PDF file to the target file, without a window.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Pack Show...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Packs the show with all its pictures and its music into one file (.kormel), without a window.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Packed slide show (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Packing</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>The file or folder was not found.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>This is a folder.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>The disk reports a read or write error.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>The path contains too many symbolic links.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>The file already exists.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>The reason is not known.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>System error number %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Folders</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Choose Font</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Please enter a valid font size!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>The following files could not be read as pictures:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>The slide show is full (at most %1 slides). The following files were not inserted:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Import Pictures</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove Picture</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Add Picture(s)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Insert Pictures</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Transition:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose Colour</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Display time (in s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Caption from date taken</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Motion of all imported pictures:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>“Automatic” moves each picture slowly towards the faces, in pictures without faces towards the most detailed part. Set frames of your own afterwards in the slide dialog under “Motion”.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>The length of the music “%1” cannot be determined.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>The length of the music “%1” cannot be determined: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>The show contains no slides.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>The screen size of the show is unknown.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>%1 could not be written (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>The export was cancelled.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Slide Show</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notes on slide %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notes on slide %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Choose Pictures</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Slide show running</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>End Show</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Advance Automatically</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Presenter View</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>On view now</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Slide on view</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Up next</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Next slide</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Since the start</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>First Slide</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Last Slide</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>End Show</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>This is the last slide.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>The show “%1” has no first slide that could be played.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>The display time of %1 slides follows the music.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Playing the music %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>The show has no music.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Import Pictures</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Fit Display Times to Music</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Move Slides</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Remove Slides</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel was not shut down properly. Do you want to restore the slide show you edited last?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>a slide show not saved yet</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Slide show: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Last changed: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>The copy of the slide show is incomplete and could not be restored.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>The copy of the slide show is incomplete and could not be restored. It is kept as:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>The chosen language takes effect when Kormel next starts.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Remote control: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>The packed show could not be opened:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>A slide shows at most four pictures.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Merge into one slide</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Split slide</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>The module “%1” is not installed.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>The module “%1” cannot be loaded: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>The show “%1” no longer exists. It has been removed from the “Open Recent” list.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>No address chosen at which the remote control could be reached.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>“%1” is not an IP address.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>The remote control listens only at single addresses, not at all of them at once (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>The remote control cannot listen at %1, port %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Up next</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>The last slide</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Slide %1 of %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Since the start</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>No notes</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Connecting …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>The presentation has not begun yet.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>The presentation has ended.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>The screen is black.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>The connection is closed.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Another phone is already connected.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>A phone on the same network controls the presentation through its browser, with nothing to install. Only someone who knows the address with its code gets in; every start makes a new code.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>The remote control can be reached only at the ticked addresses. Addresses outside the local network are not ticked at first.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>this computer only</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>local network</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>reachable from outside too</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>choose freely</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Allow several phones at once</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Reachable at:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>The remote control is off.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Waiting for a phone: read the code with the phone&apos;s camera or type in the address.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n phone connected.</numerusform>
            <numerusform>%n phones connected.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>“%1” is not a packed show Kormel can open: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not an ordinary file.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>The file is not a complete ZIP archive.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>The archive is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>The archive holds more than %1 files.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>The name “%1” is not a plain file name; it could write outside the target folder.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>The name “%1” occurs twice.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>“%1” is encrypted.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>“%1” is packed in a way Kormel does not read.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>“%1” is not an ordinary file (a link, a folder or a device).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>“%1” would be larger than 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>The content would be larger than 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>The archive holds more than one show file.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>The archive holds no show file (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>The show file is larger than 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>The companion file is too large.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>“%1” in the archive cannot be read: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>“%1” in the archive is damaged: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>“%1” in the archive is longer than it says.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>“%1” in the archive is incomplete.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>The show file in it is not a slide show.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>The folder “%1” already holds other files by the names of the packed show: %2. Nothing was unpacked.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>“%1” cannot be added to the packed show: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>Packing was cancelled.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>The packed show %1 could not be written: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>There is not enough room in the folder “%1”: the packed show needs %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>Unpacking was cancelled.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>The slide show was changed outside Kormel. The additional data was matched to the slides by their pictures.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>The slide show was changed outside Kormel. The additional data was matched to the slides by their pictures; %1 no longer matched any slide and were dropped.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>This is a folder.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>The file is larger than 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>The file does not contain a slide show.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>The music “%1” was not found. The show runs without music.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>The music “%1” cannot be played. The show runs without music.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>The music “%1” cannot be played: %2. The show runs without music.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Picture %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, caption: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Choose a placement!!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Font Colour</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose Colour</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Apply background colour to all slides</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centre slides automatically</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Apply display time to all slides automatically</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Display Time</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Display time:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Edit Page</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Add Slide</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Insert Slide</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Choose Picture</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Invalid picture format!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Please insert a picture!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Please choose a placement!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>The font colour is the same as the background colour and so cannot be seen!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>The slide show is full: at most 10000 slides are possible.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>There is no slide on this page that can be edited.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Picture Files (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>for all slides</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Edit Slide</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>For you only: the notes appear in the presenter view and in the PDF “with notes”, never on the slide.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Motion:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Start and end of the motion</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Preview of the motion</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>The picture stands still.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>The motion follows the faces in the picture.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>The motion follows the most detailed part of the picture.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Drag the green frame (start) and the red frame (end); their corners change their size.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Slides</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Slides: %1 · Slide show: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Merge into one slide</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Split slide</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Subtitle:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Te&amp;xt Colour...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>Bac&amp;kground...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Gradient towards the bottom</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Botto&amp;m Colour...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Place:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Display time:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Insert Text Slide</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Insert Text Slide</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Edit Text Slide</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Please enter a title.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>The picture of the text slide could not be saved:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Push</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Wipe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Erhöhen</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>The video export is not available. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>The video module does not fit this Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>The video format of “%1” is unknown: Kormel writes .mp4 and .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Video: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Video written: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>The export was cancelled. No file was written.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>The show has no slides that a video can be made of.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>The slides of the show are shown too briefly for a single frame of the video.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>The video size %1 × %2 is invalid.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>The video size %1 × %2 is too large for %3: players and televisions take at most about %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>The frame rate %1 is invalid.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>The video file “%1” cannot be created: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>The video file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>The encoder “%1” is missing from the installed FFmpeg library.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>The video cannot be encoded: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The music file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>It contains no sound that can be played.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>not a music file Kormel can read</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>The data are damaged or in an unknown format.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>The file ends too early.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>A part needed for this is missing from the installed FFmpeg library.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg cannot handle these data.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>FFmpeg error %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Export as Video</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 and AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 and Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Screen of the show (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 frames/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Low (small file)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>MP4 Video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>WebM Video (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Save Video As</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Please state where the video is to be written.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Writing the video...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>The video is finished.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>The video “%1” is finished.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>The video “%1” is finished, without these pictures (not found):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>The show contains no slides.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>The screen size of the show is unknown.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>The export was cancelled.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 is missing from the program.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html is missing from the program.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>The folder %1 already holds a web page (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Slide Show</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>End of the slide show</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Export as Web Page</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Export to:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Create Folder</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Please enter the name of the new folder!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>The web page could not be written.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>The web page %1 was written without these files:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>The web page was written. Open %1 in a browser.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>The folder %1 already holds a web page. Do you want to replace it?</translation>
    </message>
</context>
</TS>

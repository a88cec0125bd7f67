<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Writes the show as a video to the target file, without a window.</translation>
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
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Writes the show as a web page into the target folder, without a window.</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Writes the show as a PDF file to the target file, without a window.</translation>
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
        <source>--export-video braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>--export-video needs a show file and a target file.</translation>
    </message>
    <message>
        <source>--export-web braucht eine Show-Datei und einen Zielordner.</source>
        <translation>--export-web needs a show file and a target folder.</translation>
    </message>
    <message>
        <source>--export-pdf braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>--export-pdf needs a show file and a target file.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben --play, --export-video, --export-web und --export-pdf ist auf einmal möglich.</source>
        <translation>Only one of --play, --export-video, --export-web and --export-pdf can be given at a time.</translation>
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
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>The show “%1” no longer exists. It has been removed from the “Open Recent” list.</translation>
    </message>
</context>
</TS>

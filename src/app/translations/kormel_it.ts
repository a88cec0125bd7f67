<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Un grazie di cuore alle seguenti persone:
il progetto Qt per le fondamenta su cui poggia ogni finestra,
gli autori di libjpeg-turbo, libpng, libtiff e libwebp per la lettura delle immagini,
tutti coloro che provano Kormel, per la loro pazienza e le loro segnalazioni di errori.
Tanti saluti e buon divertimento con le tue presentazioni!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel è distribuito secondo la sua licenza, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Leggimi</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versione %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> La versione 1.3 è stata collaudata a fondo e TUTTI gli errori noti delle versioni precedenti sono stati eliminati!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Complimenti, hai scoperto l&apos;unico «uovo di Pasqua»! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Purtroppo non serve a niente... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Fai comunque un salto sul sito di Kormel! Dove trovarlo è scritto nel README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Un’immagine</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Affiancate</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Una sopra l’altra</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Una grande, due piccole</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Ritaglio di:</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Orizzontale:</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Verticale:</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Dal basso</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Macchina da scrivere</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Comparsa:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Ogni immagine riempie la sua cella; i cursori spostano la parte mostrata.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Più immagini in una diapositiva: scegliere le diapositive nella panoramica e «Unisci in una diapositiva».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Compone presentazioni di immagini, le proietta a schermo intero e le esporta.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Proietta la presentazione a schermo intero dalla prima diapositiva; il programma termina con la proiezione.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Dimensione dei fotogrammi del video in pixel, per esempio 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>LARGHEZZAxALTEZZA</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Fotogrammi al secondo del video.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NUMERO</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>presentazione</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Il file di presentazione (.dia) da aprire, proiettare o esportare.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[presentazione]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>destinazione</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Per un&apos;esportazione: il file o la cartella di destinazione.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[destinazione]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>«%1 --help» mostra che cosa è possibile.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play richiede un file di presentazione.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Troppi argomenti: «%1».</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Un nome di file vuoto non indica alcun file.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 vale solo insieme a --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>«%1» non è una dimensione: è atteso LARGHEZZAxALTEZZA con %2 - %3 pixel per lato, per esempio 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>«%1» non è una frequenza dei fotogrammi: è atteso un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>«%1» non indica alcun file.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>«%1» non è possibile: larghezza e altezza di un video devono essere numeri pari, per esempio %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 richiede un file di presentazione e una cartella di destinazione.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 richiede un file di presentazione e un file di destinazione.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>È possibile solo una delle opzioni %1 e %2 alla volta.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Con note: dopo ogni diapositiva che ha note, una pagina con le sue note.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes vale solo insieme a %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Con «auto» ogni immagine senza un movimento proprio si muove, inquadrata su ciò che conta nell’immagine (nella proiezione e in ogni esportazione).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion vale solo nella proiezione (--play) e in un’esportazione.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>«%1» non è un movimento: è possibile solo «auto».</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Con --play: avvia il telecomando a questo indirizzo e indica la sua pagina con il codice sullo standard error.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>INDIRIZZO:PORTA</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote vale solo insieme a --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>«%1» non è un indirizzo con porta: è atteso INDIRIZZO:PORTA, per esempio 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>È possibile aprire una sola presentazione alla volta. Trascina qui un solo file di presentazione.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Trascina qui immagini oppure una presentazione, non entrambe insieme.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Impossibile leggere il file di accompagnamento della presentazione:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>La presentazione si apre senza di esso; il file resta finché non salvi.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Presentazione (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Vuoi davvero creare una nuova presentazione?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Vuoi davvero aprire un altro file? Questo progetto verrà chiuso definitivamente!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Impossibile aprire il file:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Il file contiene più di 10000 diapositive. Sono state lette le prime 10000, il resto è stato tralasciato.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare il file:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Suggerimento: apri file</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Suggerimento: salva file</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Suggerimento: aggiungi diapositiva</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Suggerimento: avvia presentazione</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Suggerimento: centra diapositiva</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Suggerimento: anteprima diapositive</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Suggerimento: pagina precedente</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Suggerimento: doppio clic per tornare alla pagina 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Suggerimento: pagina successiva</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Aggiungi diapositiva</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Modifica diapositiva</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Rimuovi diapositiva</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centra diapositiva</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Avvia presentazione</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Suggerimento: nessun oggetto selezionato</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Inserimento immagini: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Schermo per la presentazione</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Scegli musica...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Rimuovi musica</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Adatta durate alla musica</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Musica (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Scegli musica</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Musica della presentazione: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>La presentazione non ha musica.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>S&amp;vuota elenco</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Annulla l&apos;ultima modifica alla presentazione</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Ripristina la modifica annullata</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Sposta diapositiva prima</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Sposta la diapositiva di un posto prima</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Sposta diapositiva dopo</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Sposta la diapositiva di un posto dopo</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Inserisci qui nuova diapositiva...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Inserisce una nuova diapositiva dopo quella visualizzata</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplica diapositiva</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Inserisce una copia della diapositiva subito dopo di essa</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Mostra tutte le diapositive a colpo d&apos;occhio</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Posiziona immagine</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>La presentazione è piena: sono possibili al massimo 10000 diapositive.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Sposta diapositiva</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>La presentazione è stata modificata. Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Striscia di anteprima</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Sposta con i tasti freccia, con Maiusc a passi di 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Diapositiva %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Anteprima vuota</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Sposta immagine</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Come il &amp;sistema</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Vale dal prossimo avvio di Kormel</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Come iniziare una presentazione:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Aggiungi immagini... – scegli le foto, ognuna diventa una diapositiva</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importa una cartella... – molte immagini in una volta</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Oppure trascina qui le immagini dal gestore file.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Apri una presentazione...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Aggiungi immagini...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Crea nuove diapositive dalle immagini scelte</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Mostra l’intera pagina nella finestra</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Mostra la pagina alle sue dimensioni reali (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Diapositiva: %1 s · Presentazione: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Presentazione: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>La presentazione non può iniziare qui: il campo pagina riporta «%1» e lì non c’è nessuna diapositiva. Inserisci una pagina da 1 a %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Vista della pagina</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Vista relatore</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Con due schermi, mostra sull’altro la diapositiva, la successiva, le note e i tempi</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Telecomando...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Comanda la presentazione da un telefono</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Inserisci diapositiva di testo...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Aggiunge una diapositiva di solo testo, ad esempio un titolo</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Presentazione (*.dia *.kormel);;Presentazione (*.dia);;Presentazione impacchettata (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Cerca immagini mancanti...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>La presentazione impacchettata «%1» viene estratta nella cartella «%2» e aperta da lì; il file impacchettato resta com’è.

«Sì» la estrae lì, «No» consente di scegliere un’altra cartella.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Cartella per la presentazione impacchettata</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Estrazione della presentazione impacchettata...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Impossibile aprire la presentazione impacchettata:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Cerca immagini mancanti</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Immagini mancanti: %1. «File» → «Cerca immagini mancanti...» le ritrova.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Immagini trovate nella cartella della presentazione: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Ci sono tutte le immagini della presentazione.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Cartella con le immagini mancanti</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Ricerca delle immagini mancanti...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Tutte le immagini mancanti sono state trovate: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Trovate: %1 di %2 immagini mancanti. Non ancora trovate:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(diversi file con questo nome, nessuno corrisponde con certezza)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… e altre %1.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Impossibile leggere il file di presentazione %1 (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 non indica alcuna dimensione dello schermo.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 di %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Non inclusi: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Scritto: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel sostituisce solo una pagina web scritta da sé.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel non conosce alcuna esportazione «%1».</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Impossibile leggere il file complementare %1; la presentazione viene esportata senza.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Esportazione della presentazione...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>Impossibile scrivere %1.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 è stato scritto senza questi file:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Esportare con le note?
Ogni diapositiva che ha note è seguita da una pagina con le sue note.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>immagine non trovata</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>nome di file non valido</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>non è un&apos;immagine che Kormel sa leggere</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>impossibile leggere</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>impossibile scrivere</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>impossibile copiare in %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>musica non trovata</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>«%1» fa parte della presentazione stessa (il file di presentazione, il suo file di accompagnamento, un&apos;immagine o la musica) e non viene sovrascritto. Scegli un altro file di destinazione.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Esporta presentazione</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Nome della presentazione:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Presentazione - Senza titolo</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Esporta in...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Copia dei file in corso... Attendere</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Inserisci il nome della nuova cartella!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Impossibile eliminare la cartella perché contiene dati!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>Il nome della presentazione non può contenere una barra.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Il file %1 è la presentazione aperta. Scegli un altro nome o un&apos;altra cartella per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Impossibile esportare i seguenti file:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Copia la presentazione con tutte le immagini nella cartella di destinazione, senza finestra.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Il file %1 esiste già.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Esporta come video...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Scrive la presentazione come video nel file di destinazione, senza finestra.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Video (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Esporta come pagina web...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Scrive la presentazione come pagina web nella cartella di destinazione, senza finestra.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Esporta come PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Scrive la presentazione come file PDF nel file di destinazione, senza finestra.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Impacchetta presentazione...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Impacchetta la presentazione con tutte le immagini e la musica in un unico file (.kormel), senza finestra.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Presentazione impacchettata (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Impacchettamento</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Non c&apos;è più spazio sul disco.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Il disco è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>File o cartella non trovati.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Una parte del percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>Il disco segnala un errore di lettura o scrittura.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Il file è in uso.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Il percorso contiene troppi collegamenti simbolici.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>La memoria non è sufficiente.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>La causa non è nota.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Errore di sistema numero %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Cartelle</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Inserisci una dimensione del carattere valida!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>I seguenti file non si sono potuti leggere come immagini:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>La presentazione è piena (al massimo %1 diapositive). I seguenti file non sono stati inseriti:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importa immagini</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Immagini:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Inserisci immagini</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Transizione:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Durata di visualizzazione (in s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Didascalia dalla data di scatto</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Movimento di tutte le immagini importate:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>«Automatico» sposta lentamente ogni immagine verso i volti, nelle immagini senza volti verso la parte più ricca di dettagli. Le cornici personalizzate si impostano poi nella finestra della diapositiva, sotto «Movimento».</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… e altri %1</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>Impossibile determinare la durata della musica «%1».</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>Impossibile determinare la durata della musica «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>La presentazione non contiene diapositive.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>La dimensione dello schermo della presentazione è sconosciuta.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>Impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Note della diapositiva %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Note della diapositiva %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Scegli immagini</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Presentazione in corso</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Termina proiezione</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Avanza automaticamente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Vista relatore</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Ora visibile</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Diapositiva visibile</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Dall’inizio</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Rimanente</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Prima diapositiva</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Ultima diapositiva</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>È l’ultima diapositiva.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>La presentazione «%1» non ha una prima diapositiva da proiettare.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Durate adattate alla musica. Diapositive interessate: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Musica in riproduzione: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>La presentazione non ha musica.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importa immagini</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Adatta durate alla musica</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Sposta diapositive</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Rimuovi diapositive</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel non è stato chiuso correttamente. Ripristinare l&apos;ultima presentazione modificata?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>una presentazione non ancora salvata</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Presentazione: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Ultima modifica: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>La copia della presentazione è incompleta e non è stato possibile ripristinarla.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>La copia della presentazione è incompleta e non è stato possibile ripristinarla. Viene conservata come:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>La lingua scelta vale dal prossimo avvio di Kormel.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Telecomando: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Impossibile aprire la presentazione impacchettata:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Una diapositiva mostra al massimo quattro immagini.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Unisci in una diapositiva</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividi diapositiva</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>Il modulo «%1» non è installato.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Impossibile caricare il modulo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>La presentazione «%1» non esiste più. È stata rimossa dall&apos;elenco «Apri recenti».</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Nessun indirizzo scelto a cui il telecomando sarebbe raggiungibile.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>«%1» non è un indirizzo IP.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>Il telecomando ascolta solo su singoli indirizzi, non su tutti insieme (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>Il telecomando non può ascoltare su %1, porta %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Telecomando</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>L&apos;ultima diapositiva</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Diapositiva %1 di %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Dall&apos;inizio</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Mancano</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Connessione …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>La presentazione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>La presentazione è finita.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>Lo schermo è nero.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>La connessione è interrotta.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Un altro telefono è già collegato.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Telecomando</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Un telefono nella stessa rete comanda la presentazione dal suo browser, senza installare nulla. Entra solo chi conosce l&apos;indirizzo con il suo codice; ogni avvio crea un nuovo codice.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>Il telecomando è raggiungibile solo agli indirizzi spuntati. Gli indirizzi fuori dalla rete locale non sono spuntati all&apos;inizio.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>solo questo computer</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>rete locale</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>raggiungibile anche dall&apos;esterno</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>scelta libera</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Consenti più telefoni insieme</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Raggiungibile a:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>Il telecomando è spento.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>In attesa di un telefono: leggere il codice con la fotocamera del telefono o digitare l&apos;indirizzo.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n telefono collegato.</numerusform>
            <numerusform>%n telefoni collegati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>«%1» non è una presentazione impacchettata che Kormel possa aprire: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Il file non è un archivio ZIP completo.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>L’archivio è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>L’archivio contiene più di %1 file.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>Il nome «%1» non è un semplice nome di file; potrebbe scrivere fuori dalla cartella di destinazione.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>Il nome «%1» compare due volte.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>«%1» è cifrato.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>«%1» è compresso in un modo che Kormel non legge.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>«%1» non è un file normale (un collegamento, una cartella o un dispositivo).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>«%1» supererebbe i 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>Il contenuto supererebbe i 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>L’archivio contiene più di un file di presentazione.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>L’archivio non contiene alcun file di presentazione (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Il file di presentazione supera 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Il file complementare è troppo grande.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere «%1» nell’archivio: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>«%1» nell’archivio è danneggiato: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>«%1» nell’archivio è più lungo di quanto dichiara.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>«%1» nell’archivio è incompleto.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Il file di presentazione che contiene non è una presentazione.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>La cartella «%1» contiene già altri file con i nomi della presentazione impacchettata: %2. Non è stato estratto nulla.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>«%1» non può essere aggiunto alla presentazione impacchettata: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>L’impacchettamento è stato annullato.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere la presentazione impacchettata %1: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>«%1» non è una cartella.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Non c’è abbastanza spazio nella cartella «%1»: la presentazione impacchettata richiede %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>L’estrazione è stata annullata.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>La presentazione è stata modificata fuori da Kormel. I dati aggiuntivi sono stati assegnati alle diapositive in base alle immagini.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>La presentazione è stata modificata fuori da Kormel. I dati aggiuntivi sono stati assegnati alle diapositive in base alle immagini; dati senza più una diapositiva, scartati: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Il file supera 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Il file non contiene una presentazione.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>Musica «%1» non trovata. La presentazione prosegue senza musica.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>Impossibile riprodurre la musica «%1». La presentazione prosegue senza musica.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>Impossibile riprodurre la musica «%1»: %2. La presentazione prosegue senza musica.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Musica</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Immagine %1 di %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, didascalia: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Scegli una posizione!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Applica il colore di sfondo a tutte le diapositive</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centra automaticamente le diapositive</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Applica la durata a tutte le diapositive</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Modifica pagina</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Aggiungi diapositiva</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Inserisci diapositiva</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Formato immagine non valido!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Inserisci un&apos;immagine!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Scegli una posizione!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>Il colore del testo è uguale al colore di sfondo e quindi non si può vedere!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>La presentazione è piena: sono possibili al massimo 10000 diapositive.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Su questa pagina non c&apos;è alcuna diapositiva da modificare.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>per tutte</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Modifica diapositiva</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Solo per te: le note compaiono nella vista relatore e nel PDF «con note», mai sulla diapositiva.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Inizio e fine del movimento</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Anteprima del movimento</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>L’immagine resta ferma.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>Il movimento segue i volti nell’immagine.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>Il movimento segue la parte più ricca di dettagli dell’immagine.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Trascinate la cornice verde (inizio) e quella rossa (fine); gli angoli ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Diapositive: %1 · Presentazione: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Unisci in una diapositiva</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividi diapositiva</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Sottotitolo:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Colore del te&amp;sto...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>Sfon&amp;do...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colori:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>Sfumat&amp;ura verso il basso</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Colore in &amp;basso...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Posizione:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Durata di visualizzazione:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Inserisci diapositiva di testo</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Inserisci diapositiva</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Modifica diapositiva di testo</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Inserire un titolo.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare l&apos;immagine della diapositiva di testo:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Spinta</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Tendina</translation>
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
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>L’esportazione video non è disponibile. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>Il modulo video non corrisponde a questo Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Il formato video di «%1» è sconosciuto: Kormel scrive .mp4 e .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Video: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Video scritto: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>L&apos;esportazione è stata annullata. Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>La presentazione non ha diapositive da cui ricavare un video.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Le diapositive della presentazione restano troppo poco per un solo fotogramma del video.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>La dimensione video %1 × %2 non è valida.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>La dimensione video %1 × %2 è troppo grande per %3: lettori e televisori accettano al massimo circa %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>La frequenza dei fotogrammi %1 non è valida.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Impossibile creare il file video «%1»: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file video «%1»: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Il codificatore «%1» manca nella libreria FFmpeg installata.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>Impossibile codificare il video: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il file musicale «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Non contiene alcun suono riproducibile.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>non è un file musicale che Kormel sa leggere</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>I dati sono danneggiati o in un formato sconosciuto.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Il file finisce troppo presto.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Nella libreria FFmpeg installata manca una parte necessaria.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg non sa gestire questi dati.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Errore FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Esporta come video</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 e AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 e Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Schermo della presentazione (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 fotogrammi/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Bassa (file piccolo)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Fotogrammi:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Video WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Salva video come</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Indica dove scrivere il video.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Il file «%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Scrittura del video...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>Il video è pronto.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>Il video «%1» è pronto.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>Il video «%1» è pronto, senza queste immagini (non trovate):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>La presentazione non contiene diapositive.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>La dimensione dello schermo della presentazione è sconosciuta.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 manca nel programma.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html manca nel programma.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>La cartella %1 contiene già una pagina web (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Fine della presentazione</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Esporta come pagina web</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Esporta in:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Inserisci il nome della nuova cartella!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>Impossibile scrivere la pagina web.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>La pagina web %1 è stata scritta senza questi file:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>La pagina web è stata scritta. Apri %1 in un browser.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>La cartella %1 contiene già una pagina web. Sostituirla?</translation>
    </message>
</context>
</TS>

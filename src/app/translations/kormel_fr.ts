<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Un grand merci aux personnes suivantes&#xa0;:
le projet Qt pour les fondations sur lesquelles repose chaque fenêtre,
les auteurs de libjpeg-turbo, libpng, libtiff et libwebp pour la lecture des images,
tous ceux qui testent Kormel, pour leur patience et leurs rapports de bogues.
Amitiés, et amuse-toi bien avec tes diaporamas&#xa0;!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>Kormel est distribué sous sa licence, sans aucune garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>À lire</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> La version 1.3 a été testée sous toutes les coutures et TOUS les bogues connus des versions précédentes ont été corrigés&#xa0;!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Félicitations, tu as découvert l&apos;unique «&#xa0;œuf de Pâques&#xa0;»&#xa0;!&#xa0;:)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Ça ne sert malheureusement à rien...&#xa0;:(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Passe quand même vite faire un tour sur le site de Kormel&#xa0;! Son adresse se trouve dans le README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Une image</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>L’une au-dessus de l’autre</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Une grande, deux petites</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Cadrage de :</translation>
    </message>
    <message>
        <source>Waagerecht:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Senkrecht:</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>Par le bas</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Apparition :</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Chaque image remplit sa case ; les curseurs déplacent la partie affichée.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Plusieurs images sur une diapositive : choisissez des diapositives dans l’aperçu et « Fusionner en une diapositive ».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Compose des diaporamas à partir d&apos;images, les présente en plein écran et les exporte.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Présente le diaporama en plein écran à partir de la première diapositive&#xa0;; le programme se termine avec la présentation.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Taille d&apos;image de la vidéo en pixels, par exemple 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Images par seconde de la vidéo.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>diaporama</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>Le fichier de diaporama (.dia) à ouvrir, présenter ou exporter.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[diaporama]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Pour un export&#xa0;: le fichier cible ou le dossier cible.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[cible]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>«&#xa0;%1 --help&#xa0;» indique ce qui est possible.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play demande un fichier de diaporama.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Trop d&apos;arguments&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Un nom de fichier vide ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 ne vaut qu&apos;avec --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une taille d&apos;image&#xa0;: LARGEURxHAUTEUR est attendu, de %2 à %3 pixels par côté, par exemple 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fréquence d&apos;images&#xa0;: un nombre entier de 1 à %2 est attendu.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas possible&#xa0;: la largeur et la hauteur d&apos;une vidéo doivent être des nombres pairs, par exemple %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 demande un fichier de diaporama et un dossier cible.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 demande un fichier de diaporama et un fichier cible.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Une seule des options %1 et %2 est possible à la fois.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Avec notes&#xa0;: après chaque diapositive qui a des notes, une page avec ses notes.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes ne s’utilise qu’avec %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Avec « auto », chaque image sans mouvement propre se déplace, cadrée sur l’essentiel de l’image (lors de la projection et de chaque export).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion ne s’applique qu’à la projection (--play) et à un export.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>« %1 » n’est pas un mouvement : seul « auto » est possible.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Avec --play : démarre la télécommande à cette adresse et indique sa page avec le code sur la sortie d&apos;erreur standard.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ADRESSE:PORT</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote ne vaut qu&apos;avec --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>« %1 » n&apos;est pas une adresse avec port : ADRESSE:PORT est attendu, par exemple 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>On ne peut ouvrir qu&apos;un diaporama à la fois. Veuillez déposer ici un seul fichier de diaporama.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Veuillez déposer ici soit des images, soit un diaporama, mais pas les deux à la fois.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Le fichier compagnon du diaporama n&apos;a pas pu être lu&#xa0;:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>Le diaporama s&apos;ouvre sans lui&#xa0;; le fichier reste en place jusqu&apos;à ce que vous enregistriez.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Diaporama (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Voulez-vous vraiment créer un nouveau diaporama&#xa0;?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Voulez-vous vraiment ouvrir un autre fichier&#xa0;? Le projet actuel sera fermé définitivement&#xa0;!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Le fichier n&apos;a pas pu être ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>Le fichier contient plus de 10000 diapositives. Les 10000 premières ont été lues, le reste a été ignoré.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Le fichier n&apos;a pas pu être enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Astuce&#xa0;: ouvrir un fichier</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Astuce&#xa0;: enregistrer le fichier</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Astuce&#xa0;: ajouter une diapositive</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Astuce&#xa0;: lancer le diaporama</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Astuce&#xa0;: centrer la diapositive</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Astuce&#xa0;: aperçu des diapositives</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Astuce&#xa0;: page précédente</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Astuce&#xa0;: double-cliquez pour revenir à la page 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Astuce&#xa0;: page suivante</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Ajouter une diapositive</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Modifier la diapositive</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Supprimer la diapositive</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centrer la diapositive</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Astuce&#xa0;: aucun objet sélectionné</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Insertion des images&#xa0;: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Écran du diaporama</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Choisir une musique...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Retirer la musique</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Adapter les durées d&apos;affichage à la musique</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Musique (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Choisir une musique</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Musique du diaporama&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Le diaporama n&apos;a pas de musique.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Documents &amp;récents</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Annule la dernière modification du diaporama</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Rétablit la modification annulée</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Déplacer la diapositive plus tôt</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Place la diapositive un rang plus tôt</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Déplacer la diapositive plus tard</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Place la diapositive un rang plus tard</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Insérer une nouvelle diapositive ici...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Insère une nouvelle diapositive après la diapositive affichée</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Dupliquer la diapositive</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Insère une copie de la diapositive juste après elle</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Montre toutes les diapositives d&apos;un coup d&apos;œil</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Placer l&apos;image</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Le diaporama est plein&#xa0;: 10000 diapositives au maximum sont possibles.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Déplacer la diapositive</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>Le diaporama a été modifié. Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Bande d&apos;aperçu</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Déplacer avec les flèches, avec Maj par pas de 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Diapositive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Aperçu vide</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Déplacer l&apos;image</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Comme le &amp;système</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Prend effet au prochain démarrage de Kormel</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Pour commencer un diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Ajouter des images... – choisir des photos, chacune devient une diapositive</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importer un dossier... – beaucoup d’images d’un coup</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Ou faites glisser des images ici depuis le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Ouvrir un diaporama...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Ajouter des images...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Crée de nouvelles diapositives à partir des images choisies</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Affiche la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Affiche la page à sa taille réelle (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Diapositive&#xa0;: %1 s · Diaporama&#xa0;: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Diaporama&#xa0;: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>Le diaporama ne peut pas commencer ici&#xa0;: le champ de page indique «&#xa0;%1&#xa0;», et il n’y a pas de diapositive à cet endroit. Veuillez saisir une page de 1 à %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Vue de la page</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Vue présentateur</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Avec deux écrans, montre sur l’autre la diapositive, la suivante, les notes et les durées</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Télécommande...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Pilote la présentation depuis un téléphone</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Insérer une diapositive de texte...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Ajoute une diapositive contenant seulement du texte, par exemple un titre</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Diaporama (*.dia *.kormel);;Diaporama (*.dia);;Diaporama empaqueté (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Rechercher les images manquantes...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>Le diaporama empaqueté «&#xa0;%1&#xa0;» est décompressé dans le dossier «&#xa0;%2&#xa0;» et ouvert depuis celui-ci&#xa0;; le fichier empaqueté reste tel quel.

«&#xa0;Oui&#xa0;» le décompresse à cet endroit, «&#xa0;Non&#xa0;» vous laisse choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Dossier pour le diaporama empaqueté</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Décompression du diaporama empaqueté...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Le diaporama empaqueté n’a pas pu être ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Rechercher les images manquantes</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Images manquantes&#xa0;: %1. «&#xa0;Fichier&#xa0;» → «&#xa0;Rechercher les images manquantes...&#xa0;» les retrouve.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Images retrouvées dans le dossier du diaporama&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Toutes les images du diaporama sont présentes.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Dossier contenant les images manquantes</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Recherche des images manquantes...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Toutes les images manquantes ont été retrouvées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Retrouvées&#xa0;: %1 sur %2 images manquantes. Pas encore retrouvées&#xa0;:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(plusieurs fichiers de ce nom, aucun ne correspond clairement)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… et %1 autres.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Le fichier de diaporama %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 n&apos;indique aucune taille d&apos;écran.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Non repris&#xa0;: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Écrit&#xa0;: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>Kormel ne remplace qu&apos;une page web qu&apos;il a lui-même écrite.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>Kormel ne connaît pas d&apos;export «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Le fichier compagnon %1 n’a pas pu être lu&#xa0;; le diaporama est exporté sans lui.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Export du diaporama...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>%1 n&apos;a pas pu être écrit.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 a été écrit sans ces fichiers&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Exporter avec les notes&#xa0;?
Chaque diapositive qui a des notes est suivie d’une page avec ses notes.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>image introuvable</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>nom de fichier non valide</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>pas une image que Kormel sait lire</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>n&apos;a pas pu être copié vers %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>musique introuvable</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>«&#xa0;%1&#xa0;» fait partie du diaporama lui-même (le fichier du diaporama, son fichier compagnon, une image ou la musique) et n&apos;est pas écrasé. Veuillez choisir un autre fichier cible.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Exporter le diaporama</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Nom du diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Diaporama - Sans titre</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exporter vers...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Copie des fichiers... Veuillez patienter</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Veuillez saisir le nom du nouveau dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Le dossier n&apos;a pas pu être supprimé, car il contient des données&#xa0;!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>Le nom du diaporama ne doit pas contenir de barre oblique.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>Le fichier %1 est le diaporama ouvert. Veuillez choisir un autre nom ou un autre dossier pour l&apos;export.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Les fichiers suivants n&apos;ont pas pu être exportés&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Copie le diaporama avec toutes ses images dans le dossier cible, sans fenêtre.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>Le fichier %1 existe déjà.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;export a été annulé.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exporter en vidéo...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Écrit le diaporama sous forme de vidéo dans le fichier cible, sans fenêtre.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Vidéo (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exporter en page web...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Écrit le diaporama sous forme de page web dans le dossier cible, sans fenêtre.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Écrit le diaporama sous forme de fichier PDF dans le fichier cible, sans fenêtre.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Empaqueter le diaporama...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Empaquette le diaporama avec toutes ses images et sa musique dans un seul fichier (.kormel), sans fenêtre.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Diaporama empaqueté (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Empaquetage</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Il n&apos;y a plus de place sur le support.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Le support est protégé en écriture.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>Le fichier ou le dossier est introuvable.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Une partie du chemin n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>Le support signale une erreur de lecture ou d&apos;écriture.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>Le fichier est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>Le chemin contient trop de liens symboliques.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>La cause est inconnue.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Erreur système numéro %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Veuillez saisir une taille de police valide&#xa0;!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Les fichiers suivants n&apos;ont pas pu être lus comme images&#xa0;:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>Le diaporama est plein (%1 diapositives au maximum). Les fichiers suivants n&apos;ont pas été insérés&#xa0;:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Images&#xa0;:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Insérer les images</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Transition&#xa0;:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Durée d’affichage (en s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Légende : date de prise de vue</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Mouvement de toutes les images importées :</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>« Automatique » déplace lentement chaque image vers les visages, dans les images sans visage vers la partie la plus détaillée. Définissez ensuite vos propres cadres dans la boîte de dialogue de la diapositive, sous « Mouvement ».</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>La durée de la musique «&#xa0;%1&#xa0;» ne peut pas être déterminée.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>La durée de la musique «&#xa0;%1&#xa0;» ne peut pas être déterminée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Le diaporama ne contient aucune diapositive.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>La taille d&apos;écran du diaporama est inconnue.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>%1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;export a été annulé.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notes de la diapositive %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notes de la diapositive %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Diaporama en cours</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Terminer la présentation</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Avancer automatiquement</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivante</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Vue présentateur</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Affichée maintenant</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Diapositive affichée</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Première diapositive</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Dernière diapositive</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>C’est la dernière diapositive.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» n&apos;a pas de première diapositive à présenter.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Durées d&apos;affichage adaptées à la musique. Diapositives concernées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Lecture de la musique %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>Le diaporama n&apos;a pas de musique.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Adapter les durées d&apos;affichage à la musique</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Déplacer des diapositives</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Supprimer des diapositives</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>Kormel ne s&apos;est pas fermé correctement. Voulez-vous restaurer le dernier diaporama modifié&#xa0;?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>un diaporama pas encore enregistré</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Diaporama&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Dernière modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>La copie du diaporama est incomplète et n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>La copie du diaporama est incomplète et n&apos;a pas pu être restaurée. Elle est conservée sous&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>La langue choisie prend effet au prochain démarrage de Kormel.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Télécommande : %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Le diaporama empaqueté n’a pas pu être ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Une diapositive affiche au plus quatre images.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Fusionner en une diapositive</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Diviser la diapositive</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>Le module «&#xa0;%1&#xa0;» n’est pas installé.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Le module «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» n&apos;existe plus. Il a été retiré de la liste «&#xa0;Documents récents&#xa0;».</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Aucune adresse choisie à laquelle la télécommande serait joignable.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>« %1 » n&apos;est pas une adresse IP.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>La télécommande n&apos;écoute qu&apos;à des adresses précises, pas à toutes à la fois (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>La télécommande ne peut pas écouter à %1, port %2 : %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>La dernière diapositive</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Diapositive %1 sur %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Connexion …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>La présentation n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>La présentation est terminée.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>L&apos;écran est noir.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>La connexion est coupée.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Un autre téléphone est déjà connecté.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Un téléphone du même réseau pilote la présentation depuis son navigateur, sans rien installer. Seul celui qui connaît l&apos;adresse avec son code peut entrer ; chaque démarrage crée un nouveau code.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>La télécommande n&apos;est joignable qu&apos;aux adresses cochées. Les adresses hors du réseau local ne sont pas cochées au départ.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>cet ordinateur seulement</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>réseau local</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>joignable aussi de l&apos;extérieur</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>au choix</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Autoriser plusieurs téléphones à la fois</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Joignable à :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>La télécommande est arrêtée.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>En attente d&apos;un téléphone : lire le code avec l&apos;appareil photo du téléphone ou saisir l&apos;adresse.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n téléphone connecté.</numerusform>
            <numerusform>%n téléphones connectés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un diaporama empaqueté que Kormel peut ouvrir&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>Le fichier n’est pas une archive ZIP complète.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>L’archive est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>L’archive contient plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n’est pas un simple nom de fichier&#xa0;; il pourrait écrire hors du dossier cible.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» apparaît deux fois.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>«&#xa0;%1&#xa0;» est chiffré.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>«&#xa0;%1&#xa0;» est compressé d’une manière que Kormel ne lit pas.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire (un lien, un dossier ou un périphérique).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>«&#xa0;%1&#xa0;» dépasserait 2&#xa0;Go.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>Le contenu dépasserait 64&#xa0;Go.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>L’archive contient plus d’un fichier de diaporama.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>L’archive ne contient aucun fichier de diaporama (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>Le fichier de diaporama dépasse 1&#xa0;Go.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>Le fichier compagnon est trop volumineux.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>«&#xa0;%1&#xa0;» dans l’archive ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>«&#xa0;%1&#xa0;» dans l’archive est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>«&#xa0;%1&#xa0;» dans l’archive est plus long qu’il ne l’indique.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>«&#xa0;%1&#xa0;» dans l’archive est incomplet.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>Le fichier de diaporama qu’elle contient n’est pas un diaporama.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» contient déjà d’autres fichiers portant les noms du diaporama empaqueté&#xa0;: %2. Rien n’a été décompressé.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ajouté au diaporama empaqueté&#xa0;: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>L’empaquetage a été annulé.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Le diaporama empaqueté %1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Il n’y a pas assez de place dans le dossier «&#xa0;%1&#xa0;»&#xa0;: le diaporama empaqueté a besoin de %2&#xa0;Mo.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>La décompression a été annulée.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>Le diaporama a été modifié en dehors de Kormel. Les données complémentaires ont été rattachées aux diapositives d&apos;après leurs images.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>Le diaporama a été modifié en dehors de Kormel. Les données complémentaires ont été rattachées aux diapositives d&apos;après leurs images&#xa0;; données sans diapositive correspondante, abandonnées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>Le fichier dépasse 1 Go.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>Le fichier ne contient pas de diaporama.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>La musique «&#xa0;%1&#xa0;» est introuvable. Le diaporama se déroule sans musique.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>La musique «&#xa0;%1&#xa0;» ne peut pas être lue. Le diaporama se déroule sans musique.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>La musique «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2. Le diaporama se déroule sans musique.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Image %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, légende&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Choisissez une position&#xa0;!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Appliquer la couleur de fond à toutes les diapositives</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centrer les diapositives automatiquement</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Appliquer la durée d&apos;affichage à toutes les diapositives</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Durée d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Modifier la page</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Ajouter une diapositive</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Insérer la diapositive</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Format d&apos;image non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Veuillez insérer une image&#xa0;!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Veuillez choisir une position&#xa0;!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>La couleur du texte est identique à la couleur de fond, le texte ne peut donc pas être vu&#xa0;!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>Le diaporama est plein&#xa0;: 10000 diapositives au maximum sont possibles.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Il n&apos;y a sur cette page aucune diapositive à modifier.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>pour toutes les diapositives</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Modifier la diapositive</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Pour vous seul&#xa0;: les notes apparaissent dans la vue présentateur et dans le PDF «&#xa0;avec notes&#xa0;», jamais sur la diapositive.</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Bewegung:</source>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Début et fin du mouvement</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Aperçu du mouvement</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>L’image reste immobile.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>Le mouvement suit les visages de l’image.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>Le mouvement suit la partie la plus détaillée de l’image.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Faites glisser le cadre vert (début) et le cadre rouge (fin) ; leurs coins changent leur taille.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Plus</translation>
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
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Diapositives</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Diapositives&#xa0;: %1 · Diaporama&#xa0;: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Fusionner en une diapositive</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Diviser la diapositive</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Sous-titre :</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Couleur du te&amp;xte...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>&amp;Arrière-plan...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Dégradé vers le bas</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Couleur en &amp;bas...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Emplacement :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Durée d&apos;affichage :</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Insérer une diapositive de texte</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Insérer la diapositive</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Modifier la diapositive de texte</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Veuillez saisir un titre.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>L&apos;image de la diapositive de texte n&apos;a pas pu être enregistrée :</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Balayage</translation>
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
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>L’export vidéo n’est pas disponible. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>Le module vidéo ne correspond pas à ce Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>Le format vidéo de «&#xa0;%1&#xa0;» est inconnu&#xa0;: Kormel écrit des fichiers .mp4 et .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Vidéo&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Vidéo écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>L&apos;export a été annulé. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>Le diaporama n&apos;a aucune diapositive dont on puisse faire une vidéo.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Les diapositives du diaporama s&apos;affichent trop brièvement pour une seule image de la vidéo.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>La taille de vidéo %1 × %2 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>La taille de vidéo %1 × %2 est trop grande pour %3&#xa0;: les lecteurs et les téléviseurs acceptent au plus environ %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>La fréquence d&apos;images %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Le fichier vidéo «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Le fichier vidéo «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>L&apos;encodeur «&#xa0;%1&#xa0;» manque dans la bibliothèque FFmpeg installée.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>La vidéo ne peut pas être encodée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Le fichier musical «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Il ne contient aucun son pouvant être lu.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>pas un fichier musical que Kormel sait lire</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Les données sont endommagées ou dans un format inconnu.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>Le fichier se termine trop tôt.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Une partie nécessaire manque dans la bibliothèque FFmpeg installée.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>FFmpeg ne sait pas traiter ces données.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Erreur FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exporter en vidéo</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>MP4 (H.264 und AAC)</source>
        <translation>MP4 (H.264 et AAC)</translation>
    </message>
    <message>
        <source>WebM (VP9 und Opus)</source>
        <translation>WebM (VP9 et Opus)</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Bildschirm der Show (%1 × %2)</source>
        <translation>Écran du diaporama (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 images/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Basse (petit fichier)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Fréquence&#xa0;:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Vidéo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Enregistrer la vidéo sous</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Veuillez indiquer où la vidéo doit être écrite.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Écriture de la vidéo...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>La vidéo est prête.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>La vidéo «&#xa0;%1&#xa0;» est prête.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>La vidéo «&#xa0;%1&#xa0;» est prête, sans ces images (introuvables)&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>Le diaporama ne contient aucune diapositive.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>La taille d&apos;écran du diaporama est inconnue.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>L&apos;export a été annulé.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 manque dans le programme.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html manque dans le programme.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>Le dossier %1 contient déjà une page web (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Fin du diaporama</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exporter vers&#xa0;:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Veuillez saisir le nom du nouveau dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>La page web n&apos;a pas pu être écrite.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>La page web %1 a été écrite sans ces fichiers&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>La page web a été écrite. Ouvrez %1 dans un navigateur.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>Le dossier %1 contient déjà une page web. Voulez-vous la remplacer&#xa0;?</translation>
    </message>
</context>
</TS>

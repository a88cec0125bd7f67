<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vielen Dank an folgende Personen:
das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,
die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,
alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.
Viele Grüße und viel Freude mit deinen Dia-Shows!
</source>
        <translation>Muito obrigado às seguintes pessoas:
ao projeto Qt pela base sobre a qual cada janela se apoia,
aos autores de libjpeg-turbo, libpng, libtiff e libwebp pela leitura das imagens,
a todos que testam o Kormel, pela paciência e pelos relatos de erros.
Um abraço e divirta-se com suas apresentações!
</translation>
    </message>
    <message>
        <source>Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben.</source>
        <translation>O Kormel é distribuído sob sua licença, sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte lesen</source>
        <translation>Leia-me</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versão %1.%2</translation>
    </message>
    <message>
        <source> Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten Bugs aus den Vorgängerversionen entfernt!</source>
        <translation> A versão 1.3 foi testada a fundo e TODOS os erros conhecidos das versões anteriores foram eliminados!</translation>
    </message>
    <message>
        <source>Gratulation, du hast das einzige &apos;EasterEgg&apos; entdeckt!:)</source>
        <translation>Parabéns, você descobriu o único “ovo de Páscoa”! :)</translation>
    </message>
    <message>
        <source>Bringt leider nix...:(</source>
        <translation>Infelizmente, não serve para nada... :(</translation>
    </message>
    <message>
        <source>Schau trotzdem schnell mal auf der Homepage von Kormel vorbei! Wo sie zu finden ist, steht in der README.</source>
        <translation>Mesmo assim, dê uma passada no site do Kormel! Onde encontrá-lo está escrito no README.</translation>
    </message>
</context>
<context>
    <name>ArrangementTab</name>
    <message>
        <source>Ein Bild</source>
        <translation>Uma imagem</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Übereinander</source>
        <translation>Uma sobre a outra</translation>
    </message>
    <message>
        <source>Ein großes, zwei kleine</source>
        <translation>Uma grande, duas pequenas</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>Ausschnitt von:</source>
        <translation>Recorte de:</translation>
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
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Einblenden</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Von unten</source>
        <translation>De baixo</translation>
    </message>
    <message>
        <source>Schreibmaschine</source>
        <translation>Máquina de escrever</translation>
    </message>
    <message>
        <source>Erscheinen:</source>
        <translation>Surgimento:</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>Jedes Bild füllt sein Feld; die Regler verschieben den gezeigten Ausschnitt.</source>
        <translation>Cada imagem preenche sua célula; os controles deslizantes movem a parte mostrada.</translation>
    </message>
    <message>
        <source>Mehrere Bilder auf einem Dia: in der Übersicht Dias wählen und „Zu einem Dia zusammenfassen“.</source>
        <translation>Várias imagens em um slide: escolha slides na visão geral e “Juntar em um slide”.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie.</source>
        <translation>Monta apresentações de slides com imagens, exibe-as em tela cheia e as exporta.</translation>
    </message>
    <message>
        <source>Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der Vorführung.</source>
        <translation>Exibe a apresentação em tela cheia a partir do primeiro slide; o programa termina junto com a apresentação.</translation>
    </message>
    <message>
        <source>Bildgröße des Videos in Pixeln, etwa 1920x1080.</source>
        <translation>Tamanho do quadro do vídeo em pixels, por exemplo 1920x1080.</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>LARGURAxALTURA</translation>
    </message>
    <message>
        <source>Bilder je Sekunde des Videos.</source>
        <translation>Quadros por segundo do vídeo.</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>apresentação</translation>
    </message>
    <message>
        <source>Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird.</source>
        <translation>O arquivo de apresentação (.dia) a abrir, exibir ou exportar.</translation>
    </message>
    <message>
        <source>[Show]</source>
        <translation>[apresentação]</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>Bei einem Export: die Zieldatei oder der Zielordner.</source>
        <translation>Numa exportação: o arquivo ou a pasta de destino.</translation>
    </message>
    <message>
        <source>[Ziel]</source>
        <translation>[destino]</translation>
    </message>
    <message>
        <source>„%1 --help“ zeigt, was möglich ist.</source>
        <translation>“%1 --help” mostra o que é possível.</translation>
    </message>
    <message>
        <source>--play braucht eine Show-Datei.</source>
        <translation>--play precisa de um arquivo de apresentação.</translation>
    </message>
    <message>
        <source>Zu viele Angaben: „%1“.</source>
        <translation>Argumentos demais: “%1”.</translation>
    </message>
    <message>
        <source>Ein leerer Dateiname bezeichnet keine Datei.</source>
        <translation>Um nome de arquivo vazio não indica nenhum arquivo.</translation>
    </message>
    <message>
        <source>--%1 gilt nur zusammen mit --export-video.</source>
        <translation>--%1 só vale junto com --export-video.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 Pixeln je Seite, etwa 1920x1080.</source>
        <translation>“%1” não é um tamanho de quadro: espera-se LARGURAxALTURA com %2 a %3 pixels por lado, por exemplo 1920x1080.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.</source>
        <translation>“%1” não é uma taxa de quadros: espera-se um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>„%1“ nennt keine Datei.</source>
        <translation>“%1” não indica nenhum arquivo.</translation>
    </message>
    <message>
        <source>„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa %2x%3.</source>
        <translation>“%1” não é possível: a largura e a altura de um vídeo devem ser números pares, por exemplo %2x%3.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und einen Zielordner.</source>
        <translation>%1 precisa de um arquivo de apresentação e de uma pasta de destino.</translation>
    </message>
    <message>
        <source>%1 braucht eine Show-Datei und eine Zieldatei.</source>
        <translation>%1 precisa de um arquivo de apresentação e de um arquivo de destino.</translation>
    </message>
    <message>
        <source>Nur eine der Angaben %1 und %2 ist auf einmal möglich.</source>
        <translation>Só é possível usar uma das opções %1 e %2 de cada vez.</translation>
    </message>
    <message>
        <source>Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen.</source>
        <translation>Com notas: após cada slide que tem notas, uma página com suas notas.</translation>
    </message>
    <message>
        <source>--notes gilt nur zusammen mit %1.</source>
        <translation>--notes só vale junto com %1.</translation>
    </message>
    <message>
        <source>Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild ausgerichtet (beim Vorführen und bei jedem Export).</source>
        <translation>Com “auto”, cada imagem sem movimento próprio se move, enquadrada no que importa na imagem (ao apresentar e em cada exportação).</translation>
    </message>
    <message>
        <source>--motion gilt nur beim Vorführen (--play) und bei einem Export.</source>
        <translation>--motion só vale ao apresentar (--play) e em uma exportação.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bewegung: möglich ist „auto“.</source>
        <translation>“%1” não é um movimento: só “auto” é possível.</translation>
    </message>
    <message>
        <source>Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt Code auf der Standardfehlerausgabe.</source>
        <translation>Com --play: inicia o controle remoto neste endereço e informa sua página com o código na saída de erro padrão.</translation>
    </message>
    <message>
        <source>ADRESSE:PORT</source>
        <translation>ENDEREÇO:PORTA</translation>
    </message>
    <message>
        <source>--remote gilt nur zusammen mit --play.</source>
        <translation>--remote só vale junto com --play.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa 192.168.1.20:8080.</source>
        <translation>“%1” não é um endereço com porta: espera-se ENDEREÇO:PORTA, por exemplo 192.168.1.20:8080.</translation>
    </message>
</context>
<context>
    <name>DropClassification</name>
    <message>
        <source>Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher ziehen.</source>
        <translation>Só é possível abrir uma apresentação de cada vez. Arraste para cá um único arquivo de apresentação.</translation>
    </message>
    <message>
        <source>Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.</source>
        <translation>Arraste para cá imagens ou uma apresentação, não as duas coisas ao mesmo tempo.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:</source>
        <translation>Não foi possível ler o arquivo complementar da apresentação:</translation>
    </message>
    <message>
        <source>Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie speichern.</source>
        <translation>A apresentação é aberta sem ele; o arquivo fica guardado até você salvar.</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia)</source>
        <translation>Apresentação de slides (*.dia)</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue DiaShow erstellen??</source>
        <translation>Deseja realmente criar uma nova apresentação de slides?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich schliessen!</source>
        <translation>Deseja realmente abrir outro arquivo? Isso fechará este projeto de forma irrevogável!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden:</source>
        <translation>Não foi possível abrir o arquivo:</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten 10000, der Rest wurde ausgelassen.</source>
        <translation>O arquivo contém mais de 10000 slides. Os primeiros 10000 foram lidos, o restante foi ignorado.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:</source>
        <translation>Não foi possível salvar o arquivo:</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei öffnen</source>
        <translation>Dica: abrir arquivo</translation>
    </message>
    <message>
        <source>Quick Tipp: Datei speichern</source>
        <translation>Dica: salvar arquivo</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia hinzufügen</source>
        <translation>Dica: adicionar slide</translation>
    </message>
    <message>
        <source>Quick Tipp: Diashow starten</source>
        <translation>Dica: iniciar apresentação</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Zentrieren</source>
        <translation>Dica: centralizar slide</translation>
    </message>
    <message>
        <source>Quick Tipp: Dia Vorschau</source>
        <translation>Dica: prévia dos slides</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite zurück</source>
        <translation>Dica: página anterior</translation>
    </message>
    <message>
        <source>Quick Tipp: Doppelklicken um zu Seite 1 zu kommen</source>
        <translation>Dica: clique duas vezes para ir à página 1</translation>
    </message>
    <message>
        <source>Quick Tipp: Seite vor</source>
        <translation>Dica: próxima página</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Adicionar slide</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Editar slide</translation>
    </message>
    <message>
        <source>Dia entfernen</source>
        <translation>Remover slide</translation>
    </message>
    <message>
        <source>Dia zentrieren</source>
        <translation>Centralizar slide</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Dia-Show starten</source>
        <translation>Iniciar apresentação</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Inf&amp;o </source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Quick Tipp: Kein Objekt ausgewählt</source>
        <translation>Dica: nenhum objeto selecionado</translation>
    </message>
    <message>
        <source>Vorschau schließen</source>
        <translation>Fechar prévia</translation>
    </message>
    <message>
        <source>Bilder werden eingefügt: %p %</source>
        <translation>Inserindo imagens: %p %</translation>
    </message>
    <message>
        <source>Bildschirm für die Show</source>
        <translation>Tela para a apresentação</translation>
    </message>
    <message>
        <source>Musik wählen...</source>
        <translation>Escolher música...</translation>
    </message>
    <message>
        <source>Musik entfernen</source>
        <translation>Remover música</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Ajustar durações à música</translation>
    </message>
    <message>
        <source>Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</source>
        <translation>Música (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)</translation>
    </message>
    <message>
        <source>Musik wählen</source>
        <translation>Escolher música</translation>
    </message>
    <message>
        <source>Musik der Show: %1</source>
        <translation>Música da apresentação: %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>A apresentação não tem música.</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Macht die letzte Änderung der Dia-Show rückgängig</source>
        <translation>Desfaz a última alteração da apresentação</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Stellt die rückgängig gemachte Änderung wieder her</source>
        <translation>Restaura a alteração desfeita</translation>
    </message>
    <message>
        <source>Dia nach vorne</source>
        <translation>Mover slide para antes</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach vorne</source>
        <translation>Move o slide uma posição para antes</translation>
    </message>
    <message>
        <source>Dia nach hinten</source>
        <translation>Mover slide para depois</translation>
    </message>
    <message>
        <source>Rückt das Dia eine Stelle nach hinten</source>
        <translation>Move o slide uma posição para depois</translation>
    </message>
    <message>
        <source>Neues Dia hier einfügen...</source>
        <translation>Inserir novo slide aqui...</translation>
    </message>
    <message>
        <source>Fügt ein neues Dia nach dem angezeigten Dia ein</source>
        <translation>Insere um novo slide após o slide exibido</translation>
    </message>
    <message>
        <source>Dia duplizieren</source>
        <translation>Duplicar slide</translation>
    </message>
    <message>
        <source>Fügt eine Kopie des Dias direkt nach ihm ein</source>
        <translation>Insere uma cópia do slide logo depois dele</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Zeigt alle Dias auf einen Blick</source>
        <translation>Mostra todos os slides de uma vez</translation>
    </message>
    <message>
        <source>Bild platzieren</source>
        <translation>Posicionar imagem</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>A apresentação está cheia: são possíveis no máximo 10000 slides.</translation>
    </message>
    <message>
        <source>Dia verschieben</source>
        <translation>Mover slide</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>A apresentação foi alterada. Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Vorschauleiste</source>
        <translation>Faixa de prévia</translation>
    </message>
    <message>
        <source>Seite zurück</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Seite vor</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Bildunterschrift</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10</source>
        <translation>Mover com as setas; com Shift, de 10 em 10</translation>
    </message>
    <message>
        <source>Dia %1: %2</source>
        <translation>Slide %1: %2</translation>
    </message>
    <message>
        <source>Leere Vorschau</source>
        <translation>Prévia vazia</translation>
    </message>
    <message>
        <source>Bild verschieben</source>
        <translation>Mover imagem</translation>
    </message>
    <message>
        <source>Wie das &amp;System</source>
        <translation>Como o &amp;sistema</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start von Kormel</source>
        <translation>Vale a partir da próxima vez que o Kormel iniciar</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>So beginnt eine Dia-Show:</source>
        <translation>Como começar uma apresentação:</translation>
    </message>
    <message>
        <source>Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia</source>
        <translation>Adicionar imagens... – escolha fotos, cada uma vira um slide</translation>
    </message>
    <message>
        <source>Ordner importieren... – viele Bilder auf einmal</source>
        <translation>Importar uma pasta... – muitas imagens de uma vez</translation>
    </message>
    <message>
        <source>Oder Bilder aus dem Dateimanager hierher ziehen.</source>
        <translation>Ou arraste imagens para cá a partir do gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Dia-Show öffnen...</source>
        <translation>Abrir uma apresentação...</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Bilder (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Bilder hinzufügen...</source>
        <translation>Adicionar imagens...</translation>
    </message>
    <message>
        <source>Macht aus ausgewählten Bildern neue Dias</source>
        <translation>Cria novos slides a partir das imagens escolhidas</translation>
    </message>
    <message>
        <source>Ganze Seite</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Zeigt die ganze Seite im Fenster</source>
        <translation>Mostra a página inteira na janela</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Zeigt die Seite in ihrer wahren Größe (100 %)</source>
        <translation>Mostra a página no tamanho real (100 %)</translation>
    </message>
    <message>
        <source>Dia: %1 s · Dia-Show: %2 min</source>
        <translation>Slide: %1 s · Apresentação: %2 min</translation>
    </message>
    <message>
        <source>Dia-Show: %1 min</source>
        <translation>Apresentação: %1 min</translation>
    </message>
    <message>
        <source>Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht „%1“, und dort ist kein Dia. Bitte geben Sie eine Seite von 1 bis %2 ein.</source>
        <translation>A apresentação não pode começar aqui: o campo de página diz “%1”, e não há slide ali. Digite uma página de 1 a %2.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Visualização da página</translation>
    </message>
    <message>
        <source>Referentenansicht</source>
        <translation>Visão do apresentador</translation>
    </message>
    <message>
        <source>Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und die Zeiten</source>
        <translation>Com duas telas, mostra na outra o slide, o próximo, as notas e os tempos</translation>
    </message>
    <message>
        <source>Fernbedienung...</source>
        <translation>Controle remoto...</translation>
    </message>
    <message>
        <source>Steuert die Vorführung von einem Telefon aus</source>
        <translation>Controla a apresentação a partir de um celular</translation>
    </message>
    <message>
        <source>Textdia einfügen...</source>
        <translation>Inserir slide de texto...</translation>
    </message>
    <message>
        <source>Fügt ein Dia nur mit Text an, etwa einen Titel</source>
        <translation>Adiciona um slide só de texto, como um título</translation>
    </message>
    <message>
        <source>Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show (*.kormel)</source>
        <translation>Apresentação (*.dia *.kormel);;Apresentação (*.dia);;Apresentação empacotada (*.kormel)</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen...</source>
        <translation>Procurar imagens ausentes...</translation>
    </message>
    <message>
        <source>Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die gepackte Datei bleibt, wie sie ist.

„Ja“ entpackt sie dorthin, „Nein“ lässt Sie einen anderen Ordner wählen.</source>
        <translation>A apresentação empacotada “%1” é desempacotada na pasta “%2” e aberta de lá; o arquivo empacotado fica como está.

“Sim” a desempacota lá, “Não” permite escolher outra pasta.</translation>
    </message>
    <message>
        <source>Ordner für die gepackte Show</source>
        <translation>Pasta para a apresentação empacotada</translation>
    </message>
    <message>
        <source>Die gepackte Show wird entpackt...</source>
        <translation>Desempacotando a apresentação...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Não foi possível abrir a apresentação empacotada:</translation>
    </message>
    <message>
        <source>Fehlende Bilder suchen</source>
        <translation>Procurar imagens ausentes</translation>
    </message>
    <message>
        <source>Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.</source>
        <translation>Imagens ausentes: %1. “Arquivo” → “Procurar imagens ausentes...” as encontra.</translation>
    </message>
    <message>
        <source>Bilder im Ordner der Show gefunden: %1.</source>
        <translation>Imagens encontradas na pasta da apresentação: %1.</translation>
    </message>
    <message>
        <source>Alle Bilder der Show sind da.</source>
        <translation>Todas as imagens da apresentação estão presentes.</translation>
    </message>
    <message>
        <source>Ordner mit den fehlenden Bildern</source>
        <translation>Pasta com as imagens ausentes</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder werden gesucht...</source>
        <translation>Procurando as imagens ausentes...</translation>
    </message>
    <message>
        <source>Alle fehlenden Bilder wurden gefunden: %1.</source>
        <translation>Todas as imagens ausentes foram encontradas: %1.</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:</source>
        <translation>Encontradas: %1 de %2 imagens ausentes. Ainda não encontradas:</translation>
    </message>
    <message>
        <source>(mehrere Dateien dieses Namens, keine passt eindeutig)</source>
        <translation>(vários arquivos com este nome, nenhum corresponde com clareza)</translation>
    </message>
    <message>
        <source>… und %1 weitere.</source>
        <translation>… e mais %1.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Die Show-Datei %1 konnte nicht gelesen werden (%2).</source>
        <translation>Não foi possível ler o arquivo de apresentação %1 (%2).</translation>
    </message>
    <message>
        <source>%1 nennt keine Bildschirmgröße.</source>
        <translation>%1 não indica nenhum tamanho de tela.</translation>
    </message>
    <message>
        <source>%1: %2 von %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Nicht übernommen: </source>
        <translation>Não incluído: </translation>
    </message>
    <message>
        <source>Geschrieben: </source>
        <translation>Gravado: </translation>
    </message>
    <message>
        <source>Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.</source>
        <translation>O Kormel só substitui uma página web que ele mesmo gravou.</translation>
    </message>
    <message>
        <source>Kormel kennt keinen Export „%1“.</source>
        <translation>O Kormel não conhece nenhuma exportação “%1”.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei %1 konnte nicht gelesen werden; die Show wird ohne sie exportiert.</source>
        <translation>Não foi possível ler o arquivo complementar %1; a apresentação é exportada sem ele.</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Die Show wird exportiert...</source>
        <translation>Exportando a apresentação...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden.
%2</source>
        <translation>Não foi possível gravar %1.
%2</translation>
    </message>
    <message>
        <source>%1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>%1 foi gravado sem estes arquivos:
%2</translation>
    </message>
    <message>
        <source>Mit Notizen exportieren?
Nach jedem Dia, das Notizen hat, folgt eine Seite mit seinen Notizen.</source>
        <translation>Exportar com notas?
Após cada slide que tem notas vem uma página com suas notas.</translation>
    </message>
</context>
<context>
    <name>ExportPlan</name>
    <message>
        <source>Bild nicht gefunden</source>
        <translation>imagem não encontrada</translation>
    </message>
    <message>
        <source>ungültiger Dateiname</source>
        <translation>nome de arquivo inválido</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>kein Bild, das Kormel lesen kann</source>
        <translation>não é uma imagem que o Kormel consiga ler</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>não foi possível ler</translation>
    </message>
    <message>
        <source>konnte nicht geschrieben werden</source>
        <translation>não foi possível gravar</translation>
    </message>
    <message>
        <source>konnte nicht nach %1 kopiert werden</source>
        <translation>não foi possível copiar para %1</translation>
    </message>
    <message>
        <source>Musik nicht gefunden</source>
        <translation>música não encontrada</translation>
    </message>
    <message>
        <source>„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine andere Zieldatei.</source>
        <translation>“%1” faz parte da própria apresentação (o arquivo da apresentação, seu arquivo complementar, uma imagem ou a música) e não é sobrescrito. Escolha outro arquivo de destino.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>DiaShow exportieren</source>
        <translation>Exportar apresentação</translation>
    </message>
    <message>
        <source>Name der Show:</source>
        <translation>Nome da apresentação:</translation>
    </message>
    <message>
        <source>DiaShow - Unbennannt</source>
        <translation>Apresentação - Sem título</translation>
    </message>
    <message>
        <source>Exportieren nach...</source>
        <translation>Exportar para...</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Ordner löschen</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Dateien werden kopiert..Bitte warten</source>
        <translation>Copiando arquivos... Aguarde</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Digite o nome da nova pasta!</translation>
    </message>
    <message>
        <source>Ordner konnte nicht gelöscht werden, da er Daten enthält!</source>
        <translation>Não foi possível excluir a pasta, pois ela contém dados!</translation>
    </message>
    <message>
        <source>Der Name der Show darf keinen Schrägstrich enthalten.</source>
        <translation>O nome da apresentação não pode conter uma barra.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den Export einen anderen Namen oder Ordner.</source>
        <translation>O arquivo %1 é a apresentação aberta. Escolha outro nome ou outra pasta para a exportação.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon. Soll sie ersetzt werden?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht exportiert werden:
</source>
        <translation>Não foi possível exportar os seguintes arquivos:
</translation>
    </message>
</context>
<context>
    <name>Exporters</name>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.</source>
        <translation>Copia a apresentação com todas as imagens para a pasta de destino, sem janela.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon.</source>
        <translation>O arquivo %1 já existe.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Als Video exportieren...</source>
        <translation>Exportar como vídeo...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Video in die Zieldatei, ohne Fenster.</source>
        <translation>Grava a apresentação como vídeo no arquivo de destino, sem janela.</translation>
    </message>
    <message>
        <source>Video (*.mp4 *.webm)</source>
        <translation>Vídeo (*.mp4 *.webm)</translation>
    </message>
    <message>
        <source>Als Webseite exportieren...</source>
        <translation>Exportar como página web...</translation>
    </message>
    <message>
        <source>Schreibt die Show als Webseite in den Zielordner, ohne Fenster.</source>
        <translation>Grava a apresentação como página web na pasta de destino, sem janela.</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.</source>
        <translation>Grava a apresentação como arquivo PDF no arquivo de destino, sem janela.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Show packen...</source>
        <translation>Empacotar apresentação...</translation>
    </message>
    <message>
        <source>Packt die Show mit allen Bildern und der Musik in eine Datei (.kormel), ohne Fenster.</source>
        <translation>Empacota a apresentação com todas as imagens e a música em um só arquivo (.kormel), sem janela.</translation>
    </message>
    <message>
        <source>Gepackte Dia-Show (*.kormel)</source>
        <translation>Apresentação empacotada (*.kormel)</translation>
    </message>
    <message>
        <source>Packen</source>
        <translation>Empacotamento</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>Não há mais espaço no disco.</translation>
    </message>
    <message>
        <source>Dafür fehlt die Berechtigung.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>O disco está protegido contra gravação.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner wurde nicht gefunden.</source>
        <translation>O arquivo ou a pasta não foi encontrado.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Isto é uma pasta.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Uma parte do caminho não é uma pasta.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>O nome é longo demais.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>O arquivo é grande demais.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>O disco relata um erro de leitura ou gravação.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Há arquivos abertos demais.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade benutzt.</source>
        <translation>O arquivo está em uso.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele Verknüpfungen.</source>
        <translation>O caminho contém links simbólicos demais.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <source>Die Datei gibt es schon.</source>
        <translation>O arquivo já existe.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>O motivo é desconhecido.</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1.</source>
        <translation>Erro do sistema número %1.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Ordner</source>
        <translation>Pastas</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Schriftart wählen</source>
        <translation>Escolher fonte</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Schriftgröße ein!</source>
        <translation>Digite um tamanho de fonte válido!</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Fonte</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
</source>
        <translation>Não foi possível ler os seguintes arquivos como imagens:
</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien wurden nicht mehr eingefügt:
</source>
        <translation>A apresentação está cheia (no máximo %1 slides). Os seguintes arquivos não foram mais inseridos:
</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importar imagens</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Bild(er) hinzufügen</source>
        <translation>Adicionar imagem(ns)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bilder einfügen</source>
        <translation>Inserir imagens</translation>
    </message>
    <message>
        <source>Übergang:</source>
        <translation>Transição:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Anzeige-Dauer (in s)</source>
        <translation>Tempo de exibição (em s)</translation>
    </message>
    <message>
        <source>Bildunterschrift aus Aufnahmedatum</source>
        <translation>Legenda com a data da foto</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Bewegung aller importierten Bilder:</source>
        <translation>Movimento de todas as imagens importadas:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie danach im Dia-Dialog unter „Bewegung“.</source>
        <translation>“Automático” move cada imagem devagar em direção aos rostos e, nas imagens sem rostos, em direção à parte mais detalhada. Depois, defina quadros próprios no diálogo do slide, em “Movimento”.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>… und %1 weitere</source>
        <translation>… e mais %1</translation>
    </message>
</context>
<context>
    <name>MusicLength</name>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen.</source>
        <translation>Não é possível determinar a duração da música “%1”.</translation>
    </message>
    <message>
        <source>Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.</source>
        <translation>Não é possível determinar a duração da música “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>A apresentação não contém slides.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>O tamanho de tela da apresentação é desconhecido.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden (%2).</source>
        <translation>Não foi possível gravar %1 (%2).</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Apresentação de slides</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1</source>
        <translation>Notas do slide %1</translation>
    </message>
    <message>
        <source>Notizen zu Dia %1: %2</source>
        <translation>Notas do slide %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureBrowser</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Escolher imagens</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Dia-Show läuft</source>
        <translation>Apresentação em andamento</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Vorführung beenden</source>
        <translation>Encerrar apresentação</translation>
    </message>
    <message>
        <source>Automatisch weiter</source>
        <translation>Avançar automaticamente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>PresenterWindow</name>
    <message>
        <source>Referentenansicht</source>
        <translation>Visão do apresentador</translation>
    </message>
    <message>
        <source>Jetzt zu sehen</source>
        <translation>Na tela agora</translation>
    </message>
    <message>
        <source>Dia, das zu sehen ist</source>
        <translation>Slide na tela</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Nächstes Dia</source>
        <translation>Próximo slide</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Verbleibend</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Erstes Dia</source>
        <translation>Primeiro slide</translation>
    </message>
    <message>
        <source>Letztes Dia</source>
        <translation>Último slide</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Das ist das letzte Dia.</source>
        <translation>Este é o último slide.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.</source>
        <translation>A apresentação “%1” não tem um primeiro slide que possa ser exibido.</translation>
    </message>
    <message>
        <source>Die Anzeigedauer von %1 Dias folgt der Musik.</source>
        <translation>Durações ajustadas à música. Slides envolvidos: %1.</translation>
    </message>
    <message>
        <source>Es spielt die Musik %1</source>
        <translation>Tocando a música %1</translation>
    </message>
    <message>
        <source>Die Show hat keine Musik.</source>
        <translation>A apresentação não tem música.</translation>
    </message>
    <message>
        <source>Bilder importieren</source>
        <translation>Importar imagens</translation>
    </message>
    <message>
        <source>Anzeigedauer an Musik anpassen</source>
        <translation>Ajustar durações à música</translation>
    </message>
    <message>
        <source>Dias verschieben</source>
        <translation>Mover slides</translation>
    </message>
    <message>
        <source>Dias entfernen</source>
        <translation>Remover slides</translation>
    </message>
    <message>
        <source>Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt bearbeitete Dia-Show wiederhergestellt werden?</source>
        <translation>O Kormel não foi encerrado corretamente. Deseja restaurar a última apresentação editada?</translation>
    </message>
    <message>
        <source>eine noch nicht gespeicherte Dia-Show</source>
        <translation>uma apresentação ainda não salva</translation>
    </message>
    <message>
        <source>Dia-Show: %1</source>
        <translation>Apresentação: %1</translation>
    </message>
    <message>
        <source>Zuletzt geändert: %1</source>
        <translation>Última alteração: %1</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden.</source>
        <translation>A cópia da apresentação está incompleta e não pôde ser restaurada.</translation>
    </message>
    <message>
        <source>Die Kopie der Dia-Show ist unvollständig und konnte nicht wiederhergestellt werden. Sie bleibt erhalten als:
%1</source>
        <translation>A cópia da apresentação está incompleta e não pôde ser restaurada. Ela fica guardada como:
%1</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Kormel.</source>
        <translation>O idioma escolhido vale a partir da próxima vez que o Kormel iniciar.</translation>
    </message>
    <message>
        <source>Fernbedienung: %1</source>
        <translation>Controle remoto: %1</translation>
    </message>
    <message>
        <source>Die gepackte Show konnte nicht geöffnet werden:</source>
        <translation>Não foi possível abrir a apresentação empacotada:</translation>
    </message>
    <message>
        <source>Ein Dia zeigt höchstens vier Bilder.</source>
        <translation>Um slide mostra no máximo quatro imagens.</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Juntar em um slide</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividir slide</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>Das Modul „%1“ ist nicht installiert.</source>
        <translation>O módulo “%1” não está instalado.</translation>
    </message>
    <message>
        <source>Das Modul „%1“ lässt sich nicht laden: %2</source>
        <translation>Não é possível carregar o módulo “%1”: %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Ja</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RecentShows</name>
    <message>
        <source>Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>A apresentação “%1” não existe mais. Ela foi removida da lista “Abrir recente”.</translation>
    </message>
</context>
<context>
    <name>RemotePage</name>
    <message>
        <source>Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.</source>
        <translation>Nenhum endereço escolhido em que o controle remoto pudesse ser alcançado.</translation>
    </message>
    <message>
        <source>„%1“ ist keine IP-Adresse.</source>
        <translation>“%1” não é um endereço IP.</translation>
    </message>
    <message>
        <source>Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an allen zugleich (%1).</source>
        <translation>O controle remoto escuta apenas em endereços específicos, não em todos ao mesmo tempo (%1).</translation>
    </message>
    <message>
        <source>Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3</source>
        <translation>O controle remoto não pode escutar em %1, porta %2: %3</translation>
    </message>
    <message>
        <source>Fernbedienung</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Als Nächstes</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Das letzte Dia</source>
        <translation>O último slide</translation>
    </message>
    <message>
        <source>Dia %1 von %2</source>
        <translation>Slide %1 de %2</translation>
    </message>
    <message>
        <source>Seit Beginn</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>Noch</source>
        <translation>Faltam</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Sem anotações</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Conectando …</translation>
    </message>
    <message>
        <source>Die Vorführung hat noch nicht begonnen.</source>
        <translation>A apresentação ainda não começou.</translation>
    </message>
    <message>
        <source>Die Vorführung ist zu Ende.</source>
        <translation>A apresentação terminou.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist schwarz.</source>
        <translation>A tela está preta.</translation>
    </message>
    <message>
        <source>Die Verbindung ist getrennt.</source>
        <translation>A conexão foi encerrada.</translation>
    </message>
    <message>
        <source>Ein anderes Telefon ist schon verbunden.</source>
        <translation>Outro celular já está conectado.</translation>
    </message>
</context>
<context>
    <name>RemoteWindow</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; jeder Start macht einen neuen Code.</source>
        <translation>Um celular na mesma rede controla a apresentação pelo navegador, sem instalar nada. Só entra quem conhece o endereço com seu código; cada início gera um código novo.</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist nur an den angekreuzten Adressen erreichbar. Adressen außerhalb des lokalen Netzes sind nicht vorgewählt.</source>
        <translation>O controle remoto só pode ser alcançado nos endereços marcados. Endereços fora da rede local não vêm marcados.</translation>
    </message>
    <message>
        <source>nur dieser Computer</source>
        <translation>somente este computador</translation>
    </message>
    <message>
        <source>lokales Netz</source>
        <translation>rede local</translation>
    </message>
    <message>
        <source>auch von außen erreichbar</source>
        <translation>acessível também de fora</translation>
    </message>
    <message>
        <source>frei wählen</source>
        <translation>escolher livremente</translation>
    </message>
    <message>
        <source>Mehrere Telefone zugleich erlauben</source>
        <translation>Permitir vários celulares ao mesmo tempo</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Erreichbar an:</source>
        <translation>Acessível em:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Die Fernbedienung ist aus.</source>
        <translation>O controle remoto está desligado.</translation>
    </message>
    <message>
        <source>Wartet auf ein Telefon: den Code mit der Kamera des Telefons lesen oder die Adresse eingeben.</source>
        <translation>Aguardando um celular: leia o código com a câmera do celular ou digite o endereço.</translation>
    </message>
    <message numerus="yes">
        <source>%n Telefon(e) verbunden.</source>
        <translation>
            <numerusform>%n celular conectado.</numerusform>
            <numerusform>%n celulares conectados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowBundle</name>
    <message>
        <source>„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2</source>
        <translation>“%1” não é uma apresentação empacotada que o Kormel possa abrir: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiges ZIP-Archiv.</source>
        <translation>O arquivo não é um arquivo ZIP completo.</translation>
    </message>
    <message>
        <source>Das Archiv ist beschädigt oder unvollständig.</source>
        <translation>O arquivo compactado está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als %1 Dateien.</source>
        <translation>O arquivo compactado contém mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb des Zielordners schreiben.</source>
        <translation>O nome “%1” não é um nome de arquivo simples; poderia gravar fora da pasta de destino.</translation>
    </message>
    <message>
        <source>Der Name „%1“ kommt zweimal vor.</source>
        <translation>O nome “%1” aparece duas vezes.</translation>
    </message>
    <message>
        <source>„%1“ ist verschlüsselt.</source>
        <translation>“%1” está criptografado.</translation>
    </message>
    <message>
        <source>„%1“ ist auf eine Art gepackt, die Kormel nicht liest.</source>
        <translation>“%1” está compactado de um modo que o Kormel não lê.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder ein Gerät).</source>
        <translation>“%1” não é um arquivo comum (um link, uma pasta ou um dispositivo).</translation>
    </message>
    <message>
        <source>„%1“ wäre größer als 2 GB.</source>
        <translation>“%1” seria maior que 2 GB.</translation>
    </message>
    <message>
        <source>Der Inhalt wäre größer als 64 GB.</source>
        <translation>O conteúdo seria maior que 64 GB.</translation>
    </message>
    <message>
        <source>Das Archiv enthält mehr als eine Show-Datei.</source>
        <translation>O arquivo compactado contém mais de um arquivo de apresentação.</translation>
    </message>
    <message>
        <source>Das Archiv enthält keine Show-Datei (.dia).</source>
        <translation>O arquivo compactado não contém nenhum arquivo de apresentação (.dia).</translation>
    </message>
    <message>
        <source>Die Show-Datei ist größer als 1 GB.</source>
        <translation>O arquivo de apresentação é maior que 1 GB.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei ist zu groß.</source>
        <translation>O arquivo complementar é grande demais.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv kann nicht gelesen werden: %2</source>
        <translation>Não é possível ler “%1” no arquivo compactado: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist beschädigt: %2</source>
        <translation>“%1” no arquivo compactado está danificado: %2</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist länger, als es angibt.</source>
        <translation>“%1” no arquivo compactado é maior do que informa.</translation>
    </message>
    <message>
        <source>„%1“ im Archiv ist unvollständig.</source>
        <translation>“%1” no arquivo compactado está incompleto.</translation>
    </message>
    <message>
        <source>Die Show-Datei darin ist keine Dia-Show.</source>
        <translation>O arquivo de apresentação contido não é uma apresentação.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der gepackten Show: %2. Es wurde nichts entpackt.</source>
        <translation>A pasta “%1” já contém outros arquivos com os nomes da apresentação empacotada: %2. Nada foi desempacotado.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht in die gepackte Show aufgenommen werden: %2</source>
        <translation>“%1” não pode ser incluído na apresentação empacotada: %2</translation>
    </message>
    <message>
        <source>Das Packen wurde abgebrochen.</source>
        <translation>O empacotamento foi cancelado.</translation>
    </message>
    <message>
        <source>Die gepackte Show %1 konnte nicht geschrieben werden: %2</source>
        <translation>Não foi possível gravar a apresentação empacotada %1: %2</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>“%1” não é uma pasta.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht %2 MB.</source>
        <translation>Não há espaço suficiente na pasta “%1”: a apresentação empacotada precisa de %2 MB.</translation>
    </message>
    <message>
        <source>Das Entpacken wurde abgebrochen.</source>
        <translation>O desempacotamento foi cancelado.</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet.</source>
        <translation>A apresentação foi alterada fora do Kormel. Os dados adicionais foram associados aos slides de acordo com suas imagens.</translation>
    </message>
    <message>
        <source>Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden verworfen.</source>
        <translation>A apresentação foi alterada fora do Kormel. Os dados adicionais foram associados aos slides de acordo com suas imagens; dados sem slide correspondente, descartados: %1.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>Isto é uma pasta.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Isto não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 GB.</source>
        <translation>O arquivo tem mais de 1 GB.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Dia-Show.</source>
        <translation>O arquivo não contém uma apresentação de slides.</translation>
    </message>
</context>
<context>
    <name>ShowMusic</name>
    <message>
        <source>Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.</source>
        <translation>A música “%1” não foi encontrada. A apresentação segue sem música.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.</source>
        <translation>A música “%1” não pode ser tocada. A apresentação segue sem música.</translation>
    </message>
    <message>
        <source>Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne Musik.</source>
        <translation>A música “%1” não pode ser tocada: %2. A apresentação segue sem música.</translation>
    </message>
</context>
<context>
    <name>ShowSession</name>
    <message>
        <source>Musik</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>SlideDescription</name>
    <message>
        <source>Bild %1 von %2: %3</source>
        <translation>Imagem %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1, Bildunterschrift: %2</source>
        <translation>%1, legenda: %2</translation>
    </message>
</context>
<context>
    <name>SlideDialog</name>
    <message>
        <source>Bitte Ausrichtung wählen!!</source>
        <translation>Escolha uma posição!</translation>
    </message>
    <message>
        <source>Allgemeine Einstellungen</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Hintergrundfarbe für alle Dias übernehmen</source>
        <translation>Aplicar a cor de fundo a todos os slides</translation>
    </message>
    <message>
        <source>Dias automatisch zentrieren</source>
        <translation>Centralizar slides automaticamente</translation>
    </message>
    <message>
        <source>Anzeige-Dauer automatisch für alle Dias übernehmen</source>
        <translation>Aplicar a duração a todos os slides</translation>
    </message>
    <message>
        <source>Anzeige-Dauer</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Anzeigedauer:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Seite bearbeiten</source>
        <translation>Editar página</translation>
    </message>
    <message>
        <source>Dia hinzufügen</source>
        <translation>Adicionar slide</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Dia einfügen</source>
        <translation>Inserir slide</translation>
    </message>
    <message>
        <source>Bild auswähllen</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Ungültiges Bildformat!</source>
        <translation>Formato de imagem inválido!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie ein Bild ein!</source>
        <translation>Insira uma imagem!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Ausrichtung aus!</source>
        <translation>Escolha uma posição!</translation>
    </message>
    <message>
        <source>Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!</source>
        <translation>A cor da fonte é igual à cor de fundo e por isso não pode ser vista!</translation>
    </message>
    <message>
        <source>Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.</source>
        <translation>A apresentação está cheia: são possíveis no máximo 10000 slides.</translation>
    </message>
    <message>
        <source>Auf dieser Seite ist kein Dia, das bearbeitet werden kann.</source>
        <translation>Não há nesta página nenhum slide que possa ser editado.</translation>
    </message>
    <message>
        <source>Bild Dateien (%1)</source>
        <translation>Arquivos de imagem (%1)</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>für alle Dias</source>
        <translation>para todos</translation>
    </message>
    <message>
        <source>Dia bearbeiten</source>
        <translation>Editar slide</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF „Mit Notizen“, nie auf dem Dia.</source>
        <translation>Só para você: as notas aparecem na visão do apresentador e no PDF “com notas”, nunca no slide.</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Eigene</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Anfang und Ende der Bewegung</source>
        <translation>Início e fim do movimento</translation>
    </message>
    <message>
        <source>Vorschau der Bewegung</source>
        <translation>Pré-visualização do movimento</translation>
    </message>
    <message>
        <source>Das Bild steht still.</source>
        <translation>A imagem fica parada.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt den Gesichtern im Bild.</source>
        <translation>O movimento segue os rostos na imagem.</translation>
    </message>
    <message>
        <source>Die Bewegung folgt dem Teil des Bildes mit den meisten Einzelheiten.</source>
        <translation>O movimento segue a parte mais detalhada da imagem.</translation>
    </message>
    <message>
        <source>Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen (Ende); an den Ecken ändern Sie ihre Größe.</source>
        <translation>Arraste o quadro verde (início) e o quadro vermelho (fim); os cantos mudam o tamanho.</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>SlideListModel</name>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>SlideSorter</name>
    <message>
        <source>Übersicht</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Slides</translation>
    </message>
    <message>
        <source>Dias: %1 · Dia-Show: %2 min</source>
        <translation>Slides: %1 · Apresentação: %2 min</translation>
    </message>
    <message>
        <source>Zu einem Dia zusammenfassen</source>
        <translation>Juntar em um slide</translation>
    </message>
    <message>
        <source>Dia aufteilen</source>
        <translation>Dividir slide</translation>
    </message>
</context>
<context>
    <name>TextSlideDialog</name>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Untertitel:</source>
        <translation>&amp;Subtítulo:</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;Fett</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Schriftart:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Te&amp;xtfarbe...</source>
        <translation>Cor do te&amp;xto...</translation>
    </message>
    <message>
        <source>&amp;Hintergrund...</source>
        <translation>Fun&amp;do...</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Cores:</translation>
    </message>
    <message>
        <source>Farb&amp;verlauf nach unten</source>
        <translation>&amp;Gradiente para baixo</translation>
    </message>
    <message>
        <source>Farbe u&amp;nten...</source>
        <translation>Cor &amp;inferior...</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>No meio</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>&amp;Platz:</source>
        <translation>&amp;Posição:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Anzeigedauer:</source>
        <translation>&amp;Tempo de exibição:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Textdia einfügen</source>
        <translation>Inserir slide de texto</translation>
    </message>
    <message>
        <source>Textdia &amp;einfügen</source>
        <translation>&amp;Inserir slide</translation>
    </message>
    <message>
        <source>Textdia bearbeiten</source>
        <translation>Editar slide de texto</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Titel ein.</source>
        <translation>Digite um título.</translation>
    </message>
    <message>
        <source>Das Bild des Textdias konnte nicht gespeichert werden:</source>
        <translation>Não foi possível salvar a imagem do slide de texto:</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Kein</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Empurrar</translation>
    </message>
    <message>
        <source>Wischen</source>
        <translation>Revelar</translation>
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
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>VideoExport</name>
    <message>
        <source>Der Video-Export ist nicht verfügbar. %1</source>
        <translation>A exportação de vídeo não está disponível. %1</translation>
    </message>
    <message>
        <source>Das Videomodul passt nicht zu Kormel.</source>
        <translation>O módulo de vídeo não corresponde a este Kormel.</translation>
    </message>
    <message>
        <source>Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.</source>
        <translation>O formato de vídeo de “%1” é desconhecido: o Kormel grava .mp4 e .webm.</translation>
    </message>
    <message>
        <source>Video: %1 %</source>
        <translation>Vídeo: %1 %</translation>
    </message>
    <message>
        <source>Video geschrieben: %1</source>
        <translation>Vídeo gravado: %1</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.</source>
        <translation>A exportação foi cancelada. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Die Show hat keine Dias, aus denen ein Video werden kann.</source>
        <translation>A apresentação não tem slides com os quais fazer um vídeo.</translation>
    </message>
    <message>
        <source>Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.</source>
        <translation>Os slides da apresentação aparecem por tempo curto demais para um único quadro do vídeo.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist ungültig.</source>
        <translation>O tamanho de vídeo %1 × %2 é inválido.</translation>
    </message>
    <message>
        <source>Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen höchstens etwa %4 × %5.</source>
        <translation>O tamanho de vídeo %1 × %2 é grande demais para %3: reprodutores e televisores aceitam no máximo cerca de %4 × %5.</translation>
    </message>
    <message>
        <source>Die Bildrate %1 ist ungültig.</source>
        <translation>A taxa de quadros %1 é inválida.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist nicht vorhanden.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>Não é possível criar o arquivo de vídeo “%1”: %2</translation>
    </message>
    <message>
        <source>Die Videodatei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Não é possível gravar o arquivo de vídeo “%1”: %2</translation>
    </message>
    <message>
        <source>Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>O codificador “%1” não existe na biblioteca FFmpeg instalada.</translation>
    </message>
    <message>
        <source>Das Video kann nicht kodiert werden: %1</source>
        <translation>Não é possível codificar o vídeo: %1</translation>
    </message>
    <message>
        <source>Die Musikdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Não é possível ler o arquivo de música “%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>Sie enthält keinen Ton, der sich abspielen lässt.</source>
        <translation>Ele não contém nenhum som que possa ser tocado.</translation>
    </message>
    <message>
        <source>keine Musikdatei, die Kormel lesen kann</source>
        <translation>não é um arquivo de música que o Kormel consiga ler</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Isto não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Daten sind beschädigt oder in einem unbekannten Format.</source>
        <translation>Os dados estão danificados ou em um formato desconhecido.</translation>
    </message>
    <message>
        <source>Die Datei endet zu früh.</source>
        <translation>O arquivo termina cedo demais.</translation>
    </message>
    <message>
        <source>Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.</source>
        <translation>Falta uma parte necessária na biblioteca FFmpeg instalada.</translation>
    </message>
    <message>
        <source>FFmpeg kann mit diesen Daten nicht umgehen.</source>
        <translation>O FFmpeg não consegue lidar com estes dados.</translation>
    </message>
    <message>
        <source>FFmpeg-Fehler %1.</source>
        <translation>Erro do FFmpeg %1.</translation>
    </message>
</context>
<context>
    <name>VideoExportWindow</name>
    <message>
        <source>Als Video exportieren</source>
        <translation>Exportar como vídeo</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Procurar...</translation>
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
        <translation>Tela da apresentação (%1 × %2)</translation>
    </message>
    <message>
        <source>%1 Bilder/s</source>
        <translation>%1 quadros/s</translation>
    </message>
    <message>
        <source>Niedrig (kleine Datei)</source>
        <translation>Baixa (arquivo pequeno)</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Quadros/s:</translation>
    </message>
    <message>
        <source>Qualität:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MP4-Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM-Video (*.webm)</source>
        <translation>Vídeo WebM (*.webm)</translation>
    </message>
    <message>
        <source>Video speichern unter</source>
        <translation>Salvar vídeo como</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wohin das Video geschrieben wird.</source>
        <translation>Informe onde o vídeo deve ser gravado.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</source>
        <translation>O arquivo “%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Das Video wird geschrieben...</source>
        <translation>Gravando o vídeo...</translation>
    </message>
    <message>
        <source>Das Video ist fertig.</source>
        <translation>O vídeo está pronto.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig.</source>
        <translation>O vídeo “%1” está pronto.</translation>
    </message>
    <message>
        <source>Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):
%2</source>
        <translation>O vídeo “%1” está pronto, sem estas imagens (não encontradas):
%2</translation>
    </message>
</context>
<context>
    <name>WebExport</name>
    <message>
        <source>Die Show enthält keine Dias.</source>
        <translation>A apresentação não contém slides.</translation>
    </message>
    <message>
        <source>Die Bildschirmgröße der Show ist unbekannt.</source>
        <translation>O tamanho de tela da apresentação é desconhecido.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1 fehlt im Programm.</source>
        <translation>%1 não existe no programa.</translation>
    </message>
    <message>
        <source>index.html fehlt im Programm.</source>
        <translation>index.html não existe no programa.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite (%2).</source>
        <translation>A pasta %1 já contém uma página web (%2).</translation>
    </message>
    <message>
        <source>Dia-Show</source>
        <translation>Apresentação de slides</translation>
    </message>
    <message>
        <source>de</source>
        <comment>the language code of the web page, as in &lt;html lang&gt;</comment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Ende der Dia-Show</source>
        <translation>Fim da apresentação</translation>
    </message>
</context>
<context>
    <name>WebExportWindow</name>
    <message>
        <source>Als Webseite exportieren</source>
        <translation>Exportar como página web</translation>
    </message>
    <message>
        <source>Exportieren nach:</source>
        <translation>Exportar para:</translation>
    </message>
    <message>
        <source>Ordner erstellen</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte geben Sie den neuen Ordnernamen ein!</source>
        <translation>Digite o nome da nova pasta!</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geschrieben werden.
%1</source>
        <translation>Não foi possível gravar a página web.
%1</translation>
    </message>
    <message>
        <source>Die Webseite %1 wurde geschrieben, ohne diese Dateien:
%2</source>
        <translation>A página web %1 foi gravada sem estes arquivos:
%2</translation>
    </message>
    <message>
        <source>Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.</source>
        <translation>A página web foi gravada. Abra %1 em um navegador.</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?</source>
        <translation>A pasta %1 já contém uma página web. Deseja substituí-la?</translation>
    </message>
</context>
</TS>

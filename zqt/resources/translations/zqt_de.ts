<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Group</name>
    <message>
        <source>Erro!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</source>
        <translation>Die Datei %1 ist keine gültige Makrogruppe: der Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>Formato do arquivo inválido (%1).</source>
        <translation>Ungültiges Dateiformat (%1).</translation>
    </message>
    <message>
        <source>O arquivo contém macros repetidas.</source>
        <translation>Die Datei enthält wiederholte Makros.</translation>
    </message>
    <message>
        <source>Números repetidos: %1</source>
        <translation>Wiederholte Nummern: %1</translation>
    </message>
    <message>
        <source>Siglas repetidas: %1</source>
        <translation>Wiederholte Kürzel: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</source>
        <translation>Die Datei %1 konnte nicht neu geschrieben werden. Die Gruppe wurde geöffnet, die Datei aber nicht geändert.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais antiga do Zqt.</source>
        <translation>Die Datei wurde mit einer älteren Version von Zqt erstellt.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</source>
        <translation>Die Datei wurde mit einer neueren Version von Zqt erstellt und kann nicht unterstützte Funktionen enthalten. Laden Sie die neueste Version von Zqt von der Vorlak-Seite herunter (</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</source>
        <translation>Aufeinanderfolgende Makros mit Ankeranalyse sind nicht möglich; bitte lesen Sie das Handbuch und prüfen Sie die Reihenfolge der Makros.</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zqt - Tessivane</source>
        <translation>Zqt - Tessivane</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>Über das Makro</translation>
    </message>
    <message>
        <source>Grupo de macros:</source>
        <translation>Makrogruppe:</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Nova &amp;macro</source>
        <translation>Neues &amp;Makro</translation>
    </message>
    <message>
        <source>Nova macro  (Ctrl+M)</source>
        <translation>Neues Makro  (Strg+M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Carregar grupo</source>
        <translation>Gruppe &amp;laden</translation>
    </message>
    <message>
        <source>Carregar grupo</source>
        <translation>Gruppe laden</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Salvar grupo</source>
        <translation>Gruppe &amp;speichern</translation>
    </message>
    <message>
        <source>Salvar grupo (Ctrl+S)</source>
        <translation>Gruppe speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;alvar grupo como...</source>
        <translation>Gruppe speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Salvar grupo como</source>
        <translation>Gruppe speichern unter</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Fechar grupo</source>
        <translation>Gruppe schließen</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Novo grupo</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Novo grupo  (Ctrl+N)</source>
        <translation>Neue Gruppe  (Strg+N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletar (Del)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Selecionar tudo (Ctrl+A)</source>
        <translation>Alles auswählen (Strg+A)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Seleção (Esc)</source>
        <translation>Auswahl (Esc)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom mais (Ctrl+Shift+I)</source>
        <translation>Vergrößern (Strg+Umschalt+I)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom menos (Ctrl+Shift+O)</source>
        <translation>Verkleinern (Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Mostrar grid (Ctrl+G)</source>
        <translation>Raster anzeigen (Strg+G)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Frence</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsche</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Makrogruppe: </translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Erstellungsdatum: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>sem grupo</source>
        <translation>keine Gruppe</translation>
    </message>
    <message>
        <source>(sem descrição)</source>
        <translation>(keine Beschreibung)</translation>
    </message>
    <message>
        <source> objetos selecionados</source>
        <translation> Objekte ausgewählt</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>O arquivo de dados zqt.ini não foi encontrado.</source>
        <translation>Die Datendatei zqt.ini wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo </source>
        <translation>Die Datei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</source>
        <translation>Diese Version von Zqt speichert die Datei im MCX-Format. Die ursprüngliche Datei bleibt erhalten, die Änderungen werden aber im neuen Format gespeichert.</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</source>
        <translation>Die Makros wurden geändert. Möchten Sie
die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abrir grupo de macros</source>
        <translation>Makrogruppe öffnen</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</source>
        <translation>Alle Makrosequenzdateien (*.mcx *.mcr);;Makrosequenzdateien (*.mcx);;Alte Makrosequenzdateien (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.%1)</source>
        <translation>Makrosequenzdateien (*.%1)</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Ungültige Datei, das Tag muss korrigiert werden in Zeile</translation>
    </message>
    <message>
        <source>Foram encontrados os seguintes caracteres não autorizados:</source>
        <translation>Die folgenden Zeichen sind nicht erlaubt:</translation>
    </message>
    <message>
        <source>nas seguintes macros:</source>
        <translation>in den folgenden Makros:</translation>
    </message>
    <message>
        <source>Caracteres Incompatíveis</source>
        <translation>Unzulässige Zeichen</translation>
    </message>
    <message>
        <source>Deseja realizar a correção automática?</source>
        <translation>Sollen sie automatisch korrigiert werden?</translation>
    </message>
    <message>
        <source>Sucesso</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Ajustes concluídos com sucesso</source>
        <translation>Korrekturen erfolgreich durchgeführt</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo </source>
        <translation>Die Datei konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.</source>
        <translation>Die Datei %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Deseja substituí-lo?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</source>
        <translation>Die Datei %1 endet mitten in einem Makro: die letzten %2 Bytes wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Foram abertas só as macros completas (%1).</source>
        <translation>Nur die vollständigen Makros wurden geöffnet (%1).</translation>
    </message>
    <message>
        <source>Deseja salvar o grupo sem esses bytes?</source>
        <translation>Möchten Sie die Gruppe ohne diese Bytes speichern?</translation>
    </message>
</context>
<context>
    <name>TabledEditor</name>
    <message>
        <source>Obrigatório</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Tamanho do campo</source>
        <translation>Feldgröße</translation>
    </message>
    <message>
        <source>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</source>
        <translation>Feldgröße einschließlich &apos;[&apos; und &apos;]&apos; eingeben:</translation>
    </message>
    <message>
        <source>Inserir comando</source>
        <translation>Befehl einfügen</translation>
    </message>
    <message>
        <source>O tamanho do campo ultrapassa o fim da linha...</source>
        <translation>Das Feld reicht über das Zeilenende hinaus...</translation>
    </message>
    <message>
        <source>Este campo não pode ser inserido nesta posição...</source>
        <translation>Dieses Feld kann an dieser Stelle nicht eingefügt werden...</translation>
    </message>
</context>
<context>
    <name>dlgAbout</name>
    <message>
        <source>Sobre o Zqt - Tessivane</source>
        <translation>Über Zqt - Tessivane</translation>
    </message>
    <message>
        <source>Zqt - Tessivane
Versão: %1</source>
        <translation>Zqt - Tessivane
Version: %1</translation>
    </message>
    <message>
        <source>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</source>
        <translation>Der Makroeditor wurde von Vorlak entwickelt, um das Erstellen von Sicherheitsregeln und die Reihenfolge von Makros zu erleichtern.</translation>
    </message>
</context>
<context>
    <name>dlgConfigMacro</name>
    <message>
        <source>Configurar Macro</source>
        <translation>Makro konfigurieren</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>No&amp;me</source>
        <translation>Na&amp;me</translation>
    </message>
    <message>
        <source>&amp;Atalho</source>
        <translation>&amp;Kurzwahl</translation>
    </message>
    <message>
        <source>&amp;Sigla</source>
        <translation>&amp;Kürzel</translation>
    </message>
    <message>
        <source>&amp;Tipo</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Fahrtbeginn</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Fahrtfortsetzung</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fahrtende</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Sonderfälle</translation>
    </message>
    <message>
        <source>Se&amp;gurança</source>
        <translation>Si&amp;cherheit</translation>
    </message>
    <message>
        <source>&amp;Informação</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Formulário</source>
        <translation>&amp;Formular</translation>
    </message>
    <message>
        <source>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</source>
        <translation>Erlaubte Zeichen: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</translation>
    </message>
    <message>
        <source>&amp;Validação</source>
        <translation>&amp;Prüfung</translation>
    </message>
    <message>
        <source>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</source>
        <translation>Diese Eigenschaften gelten nicht für Makros vom Typ &apos;Information&apos;</translation>
    </message>
    <message>
        <source>A&amp;utomação</source>
        <translation>A&amp;utomatisierung</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Auslösung</translation>
    </message>
    <message>
        <source>Mo&amp;do seguro</source>
        <translation>Sicherheits&amp;modus</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Aktoren</translation>
    </message>
    <message>
        <source>Vio&amp;lação</source>
        <translation>Ver&amp;stoß</translation>
    </message>
    <message>
        <source>Flu&amp;xo Operacional </source>
        <translation>Betriebs&amp;ablauf </translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Erlaubte Folgemakros</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>T&amp;exto de Confirmação</source>
        <translation>Bestätigungs&amp;text</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Checagem</source>
        <translation>Ankreuzfeld</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>Das Feld &apos;Nummer&apos; muss größer als null sein.</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>Die Makronummer existiert bereits.</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Ungültige Datei, das Tag muss korrigiert werden in Zeile</translation>
    </message>
    <message>
        <source>O campo &apos;Sigla&apos; deve ser preenchido.</source>
        <translation>Das Feld &apos;Kürzel&apos; muss ausgefüllt werden.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>Das Makrokürzel existiert bereits.</translation>
    </message>
    <message>
        <source>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>Das Feld &apos;Kurzwahl&apos; muss größer als null und kleiner als 249 sein.</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>Der Makroname darf keine Akzente enthalten!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>Das Kürzel darf keine Akzente enthalten!</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</source>
        <translation>Der Ankerverstoß wurde ausgewählt; beim Bestätigen wird die Kurzwahl gelöscht</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>Das Kürzel der Taste F%1 existiert nicht!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Verificação concluída!</source>
        <translation>Prüfung abgeschlossen!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Item para análise</source>
        <translation>Zu prüfender Punkt</translation>
    </message>
    <message>
        <source>Tempo de análise (m:ss)</source>
        <translation>Prüfzeit (m:ss)</translation>
    </message>
    <message>
        <source>Raio (m)</source>
        <translation>Radius (m)</translation>
    </message>
    <message>
        <source>Apenas %1 violações são permitidas!</source>
        <translation>Nur %1 Verstöße sind erlaubt!</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</source>
        <translation>Der Wert von &apos;Ankerverstoß&apos; liegt unter dem erlaubten Minimum (</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</source>
        <translation>Der Wert von &apos;Ankerverstoß&apos; liegt über dem erlaubten Maximum (</translation>
    </message>
</context>
<context>
    <name>dlgGroup</name>
    <message>
        <source>Novo grupo de macros</source>
        <translation>Neue Makrogruppe</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(Nome do grupo)</source>
        <translation>(Gruppenname)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>(Descrição do grupo)</source>
        <translation>(Gruppenbeschreibung)</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgGroupDesc</name>
    <message>
        <source>Descrição</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Entre com a descrição:</source>
        <translation>Beschreibung eingeben:</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgNovaMacro</name>
    <message>
        <source>Inclusão de nova macro</source>
        <translation>Neues Makro anlegen</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Kurzwahl</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Fahrtbeginn</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Fahrtfortsetzung</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fahrtende</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Sonderfälle</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>Die Makronummer existiert bereits.</translation>
    </message>
    <message>
        <source>O atalho da macro já existe.</source>
        <translation>Die Makrokurzwahl existiert bereits.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>Das Makrokürzel existiert bereits.</translation>
    </message>
    <message>
        <source>O campo &quot;Número&quot; da macro deve ser preenchido!</source>
        <translation>Das Feld &quot;Nummer&quot; des Makros muss ausgefüllt werden!</translation>
    </message>
    <message>
        <source>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</source>
        <translation>Das Feld &quot;Name&quot; des Makros muss ausgefüllt werden!</translation>
    </message>
    <message>
        <source>O campo &quot;Sigla&quot; da macro deve ser preenchido!</source>
        <translation>Das Feld &quot;Kürzel&quot; des Makros muss ausgefüllt werden!</translation>
    </message>
    <message>
        <source>Deve ser definido o tipo da macro!</source>
        <translation>Der Makrotyp muss gewählt werden!</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>Der Makroname darf keine Akzente enthalten!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>Das Kürzel darf keine Akzente enthalten!</translation>
    </message>
    <message>
        <source>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>
Das Feld &apos;Kurzwahl&apos; muss größer als null und kleiner als 249 sein.</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>Das Feld &apos;Nummer&apos; muss größer als null sein.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File to open</source>
        <translation>Zu öffnende Datei</translation>
    </message>
    <message>
        <source>Enable debug logs</source>
        <translation>Debug-Protokoll einschalten</translation>
    </message>
    <message>
        <source>Set application language to &lt;language&gt;.</source>
        <translation>Setzt die Sprache des Programms auf &lt;language&gt;.</translation>
    </message>
</context>
</TS>

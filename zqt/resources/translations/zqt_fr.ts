<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Group</name>
    <message>
        <source>Erro!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</source>
        <translation>Le fichier %1 n&apos;est pas un groupe de macros valide : l&apos;en-tête est incomplet.</translation>
    </message>
    <message>
        <source>Formato do arquivo inválido (%1).</source>
        <translation>Format de fichier invalide (%1).</translation>
    </message>
    <message>
        <source>O arquivo contém macros repetidas.</source>
        <translation>Le fichier contient des macros répétées.</translation>
    </message>
    <message>
        <source>Números repetidos: %1</source>
        <translation>Numéros répétés : %1</translation>
    </message>
    <message>
        <source>Siglas repetidas: %1</source>
        <translation>Sigles répétés : %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</source>
        <translation>Impossible de réécrire le fichier %1. Le groupe a été ouvert, mais le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais antiga do Zqt.</source>
        <translation>Le fichier a été créé par une version plus ancienne de Zqt.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</source>
        <translation>Le fichier a été créé par une version plus récente de Zqt et peut contenir des fonctions non prises en charge. Téléchargez la dernière version de Zqt sur la page de Vorlak (</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</source>
        <translation>Impossible de créer des macros consécutives avec l&apos;analyse d&apos;ancrage ; consultez le manuel et revoyez l&apos;enchaînement des macros.</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>À propos de la macro</translation>
    </message>
    <message>
        <source>Grupo de macros:</source>
        <translation>Groupe de macros :</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Date de création :</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Nova &amp;macro</source>
        <translation>Nouvelle &amp;macro</translation>
    </message>
    <message>
        <source>Nova macro  (Ctrl+M)</source>
        <translation>Nouvelle macro  (Ctrl+M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Carregar grupo</source>
        <translation>&amp;Charger un groupe</translation>
    </message>
    <message>
        <source>Carregar grupo</source>
        <translation>Charger un groupe</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Salvar grupo</source>
        <translation>&amp;Enregistrer le groupe</translation>
    </message>
    <message>
        <source>Salvar grupo (Ctrl+S)</source>
        <translation>Enregistrer le groupe (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;alvar grupo como...</source>
        <translation>Enregistrer le groupe &amp;sous...</translation>
    </message>
    <message>
        <source>Salvar grupo como</source>
        <translation>Enregistrer le groupe sous</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Fechar grupo</source>
        <translation>Fermer le groupe</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Novo grupo</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Novo grupo  (Ctrl+N)</source>
        <translation>Nouveau groupe  (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletar (Del)</source>
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Selecionar tudo (Ctrl+A)</source>
        <translation>Tout sélectionner (Ctrl+A)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Seleção (Esc)</source>
        <translation>Sélection (Échap)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom mais (Ctrl+Shift+I)</source>
        <translation>Zoom avant (Ctrl+Maj+I)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom menos (Ctrl+Shift+O)</source>
        <translation>Zoom arrière (Ctrl+Maj+O)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Mostrar grid (Ctrl+G)</source>
        <translation>Afficher la grille (Ctrl+G)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Détails</translation>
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
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Groupe de macros : </translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Date de création : </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>sem grupo</source>
        <translation>aucun groupe</translation>
    </message>
    <message>
        <source>(sem descrição)</source>
        <translation>(sans description)</translation>
    </message>
    <message>
        <source> objetos selecionados</source>
        <translation> objets sélectionnés</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>O arquivo de dados zqt.ini não foi encontrado.</source>
        <translation>Le fichier de données zqt.ini est introuvable.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo </source>
        <translation>Impossible d&apos;ouvrir le fichier </translation>
    </message>
    <message>
        <source>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</source>
        <translation>Cette version de Zqt enregistrera le fichier au format MCX. Le fichier d&apos;origine est conservé, mais les modifications seront enregistrées dans le nouveau format.</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</source>
        <translation>Les macros ont été modifiées, voulez-vous enregistrer
ces modifications ?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abrir grupo de macros</source>
        <translation>Ouvrir un groupe de macros</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</source>
        <translation>Tous les fichiers de séquence de macros (*.mcx *.mcr);;Fichiers de séquence de macros (*.mcx);;Anciens fichiers de séquence de macros (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.%1)</source>
        <translation>Fichiers de séquence de macros (*.%1)</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Fichier invalide, la balise doit être corrigée à la ligne</translation>
    </message>
    <message>
        <source>Foram encontrados os seguintes caracteres não autorizados:</source>
        <translation>Les caractères suivants ne sont pas autorisés :</translation>
    </message>
    <message>
        <source>nas seguintes macros:</source>
        <translation>dans les macros suivantes :</translation>
    </message>
    <message>
        <source>Caracteres Incompatíveis</source>
        <translation>Caractères incompatibles</translation>
    </message>
    <message>
        <source>Deseja realizar a correção automática?</source>
        <translation>Voulez-vous les corriger automatiquement ?</translation>
    </message>
    <message>
        <source>Sucesso</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Ajustes concluídos com sucesso</source>
        <translation>Corrections effectuées</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo </source>
        <translation>Impossible d&apos;enregistrer le fichier </translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.</source>
        <translation>Le fichier %1 existe déjà.</translation>
    </message>
    <message>
        <source>Deseja substituí-lo?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</source>
        <translation>Le fichier %1 se termine au milieu d&apos;une macro : les %2 derniers octets n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Foram abertas só as macros completas (%1).</source>
        <translation>Seules les macros complètes ont été ouvertes (%1).</translation>
    </message>
    <message>
        <source>Deseja salvar o grupo sem esses bytes?</source>
        <translation>Voulez-vous enregistrer le groupe sans ces octets ?</translation>
    </message>
</context>
<context>
    <name>TabledEditor</name>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Tamanho do campo</source>
        <translation>Taille du champ</translation>
    </message>
    <message>
        <source>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</source>
        <translation>Saisissez la taille du champ, &apos;[&apos; et &apos;]&apos; compris :</translation>
    </message>
    <message>
        <source>Inserir comando</source>
        <translation>Insérer une commande</translation>
    </message>
    <message>
        <source>O tamanho do campo ultrapassa o fim da linha...</source>
        <translation>Le champ dépasse la fin de la ligne...</translation>
    </message>
    <message>
        <source>Este campo não pode ser inserido nesta posição...</source>
        <translation>Ce champ ne peut pas être inséré à cette position...</translation>
    </message>
</context>
<context>
    <name>dlgAbout</name>
    <message>
        <source>Sobre o Zqt - Tessivane</source>
        <translation>À propos de Zqt - Tessivane</translation>
    </message>
    <message>
        <source>Zqt - Tessivane
Versão: %1</source>
        <translation>Zqt - Tessivane
Version : %1</translation>
    </message>
    <message>
        <source>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</source>
        <translation>L&apos;éditeur de macros a été développé par Vorlak pour faciliter la création de règles de sécurité et l&apos;enchaînement des macros.</translation>
    </message>
</context>
<context>
    <name>dlgConfigMacro</name>
    <message>
        <source>Configurar Macro</source>
        <translation>Configurer la macro</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Numéro</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>No&amp;me</source>
        <translation>No&amp;m</translation>
    </message>
    <message>
        <source>&amp;Atalho</source>
        <translation>&amp;Raccourci</translation>
    </message>
    <message>
        <source>&amp;Sigla</source>
        <translation>&amp;Sigle</translation>
    </message>
    <message>
        <source>&amp;Tipo</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Début de voyage</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Demande</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reprise du voyage</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de voyage</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Spéciales</translation>
    </message>
    <message>
        <source>Se&amp;gurança</source>
        <translation>Sé&amp;curité</translation>
    </message>
    <message>
        <source>&amp;Informação</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Formulário</source>
        <translation>&amp;Formulaire</translation>
    </message>
    <message>
        <source>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</source>
        <translation>Caractères acceptés : 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</translation>
    </message>
    <message>
        <source>&amp;Validação</source>
        <translation>&amp;Validation</translation>
    </message>
    <message>
        <source>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</source>
        <translation>Ces propriétés ne s&apos;appliquent pas aux macros de type &apos;Information&apos;</translation>
    </message>
    <message>
        <source>A&amp;utomação</source>
        <translation>A&amp;utomatisation</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Mo&amp;do seguro</source>
        <translation>Mo&amp;de sécurisé</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actionneurs</translation>
    </message>
    <message>
        <source>Vio&amp;lação</source>
        <translation>Vio&amp;lation</translation>
    </message>
    <message>
        <source>Flu&amp;xo Operacional </source>
        <translation>F&amp;lux opérationnel </translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Macros suivantes autorisées</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>T&amp;exto de Confirmação</source>
        <translation>T&amp;exte de confirmation</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Checagem</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>Le champ &apos;Numéro&apos; doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>Le numéro de la macro existe déjà.</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Fichier invalide, la balise doit être corrigée à la ligne</translation>
    </message>
    <message>
        <source>O campo &apos;Sigla&apos; deve ser preenchido.</source>
        <translation>Le champ &apos;Sigle&apos; doit être rempli.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>Le sigle de la macro existe déjà.</translation>
    </message>
    <message>
        <source>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>Le champ &apos;Raccourci&apos; doit être supérieur à zéro et inférieur à 249.</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>Le nom de la macro ne peut pas contenir d&apos;accents !</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>Le sigle ne peut pas contenir d&apos;accents !</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</source>
        <translation>La violation d&apos;ancrage a été sélectionnée ; en confirmant, le raccourci sera supprimé</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>Le sigle de la fonction F%1 n&apos;existe pas !</translation>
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
        <translation>Vérification terminée !</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Sélectionnez...</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Item para análise</source>
        <translation>Élément à analyser</translation>
    </message>
    <message>
        <source>Tempo de análise (m:ss)</source>
        <translation>Temps d&apos;analyse (m:ss)</translation>
    </message>
    <message>
        <source>Raio (m)</source>
        <translation>Rayon (m)</translation>
    </message>
    <message>
        <source>Apenas %1 violações são permitidas!</source>
        <translation>Seules %1 violations sont autorisées !</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</source>
        <translation>La valeur de &apos;Violation d&apos;ancrage&apos; est inférieure au minimum autorisé (</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</source>
        <translation>La valeur de &apos;Violation d&apos;ancrage&apos; est supérieure au maximum autorisé (</translation>
    </message>
</context>
<context>
    <name>dlgGroup</name>
    <message>
        <source>Novo grupo de macros</source>
        <translation>Nouveau groupe de macros</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>(Nome do grupo)</source>
        <translation>(Nom du groupe)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(Descrição do grupo)</source>
        <translation>(Description du groupe)</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>dlgGroupDesc</name>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Entre com a descrição:</source>
        <translation>Saisissez la description :</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dlgNovaMacro</name>
    <message>
        <source>Inclusão de nova macro</source>
        <translation>Ajout d&apos;une nouvelle macro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigle</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Début de voyage</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Demande</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reprise du voyage</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de voyage</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Spéciales</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>Le numéro de la macro existe déjà.</translation>
    </message>
    <message>
        <source>O atalho da macro já existe.</source>
        <translation>Le raccourci de la macro existe déjà.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>Le sigle de la macro existe déjà.</translation>
    </message>
    <message>
        <source>O campo &quot;Número&quot; da macro deve ser preenchido!</source>
        <translation>Le champ &quot;Numéro&quot; de la macro doit être rempli !</translation>
    </message>
    <message>
        <source>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</source>
        <translation>Le champ &quot;Nom&quot; de la macro doit être rempli !</translation>
    </message>
    <message>
        <source>O campo &quot;Sigla&quot; da macro deve ser preenchido!</source>
        <translation>Le champ &quot;Sigle&quot; de la macro doit être rempli !</translation>
    </message>
    <message>
        <source>Deve ser definido o tipo da macro!</source>
        <translation>Le type de la macro doit être choisi !</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>Le nom de la macro ne peut pas contenir d&apos;accents !</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>Le sigle ne peut pas contenir d&apos;accents !</translation>
    </message>
    <message>
        <source>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>
Le champ &apos;Raccourci&apos; doit être supérieur à zéro et inférieur à 249.</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>Le champ &apos;Numéro&apos; doit être supérieur à zéro.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File to open</source>
        <translation>Fichier à ouvrir</translation>
    </message>
    <message>
        <source>Enable debug logs</source>
        <translation>Activer le journal de débogage</translation>
    </message>
    <message>
        <source>Set application language to &lt;language&gt;.</source>
        <translation>Définit la langue du programme sur &lt;language&gt;.</translation>
    </message>
</context>
</TS>

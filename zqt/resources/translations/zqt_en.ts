<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Group</name>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</source>
        <translation>The file %1 is not a valid macro group: its header is incomplete.</translation>
    </message>
    <message>
        <source>Formato do arquivo inválido (%1).</source>
        <translation>Invalid file format (%1).</translation>
    </message>
    <message>
        <source>O arquivo contém macros repetidas.</source>
        <translation>The file holds repeated macros.</translation>
    </message>
    <message>
        <source>Números repetidos: %1</source>
        <translation>Repeated numbers: %1</translation>
    </message>
    <message>
        <source>Siglas repetidas: %1</source>
        <translation>Repeated acronyms: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</source>
        <translation>The file %1 could not be rewritten. The group was opened, but the file was not changed.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais antiga do Zqt.</source>
        <translation>The file was created by an older version of Zqt.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</source>
        <translation>The file was created by a newer version of Zqt and may hold features that are not supported. Download the latest version of Zqt from the Vorlak page (</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</source>
        <translation>Consecutive macros with anchor analysis cannot be created; please see the manual and review the sequence of the macros.</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>About the macro</translation>
    </message>
    <message>
        <source>Grupo de macros:</source>
        <translation>Macro group:</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Creation date:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Nova &amp;macro</source>
        <translation>New &amp;macro</translation>
    </message>
    <message>
        <source>Nova macro  (Ctrl+M)</source>
        <translation>New macro  (Ctrl+M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Carregar grupo</source>
        <translation>&amp;Load group</translation>
    </message>
    <message>
        <source>Carregar grupo</source>
        <translation>Load group</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Salvar grupo</source>
        <translation>&amp;Save group</translation>
    </message>
    <message>
        <source>Salvar grupo (Ctrl+S)</source>
        <translation>Save group (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;alvar grupo como...</source>
        <translation>Save group &amp;as...</translation>
    </message>
    <message>
        <source>Salvar grupo como</source>
        <translation>Save group as</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Fechar grupo</source>
        <translation>Close group</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Novo grupo</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Novo grupo  (Ctrl+N)</source>
        <translation>New group  (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletar (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Selecionar tudo (Ctrl+A)</source>
        <translation>Select all (Ctrl+A)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Seleção (Esc)</source>
        <translation>Selection (Esc)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom mais (Ctrl+Shift+I)</source>
        <translation>Zoom in (Ctrl+Shift+I)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom menos (Ctrl+Shift+O)</source>
        <translation>Zoom out (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Mostrar grid (Ctrl+G)</source>
        <translation>Show grid (Ctrl+G)</translation>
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
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Macro group: </translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Creation date: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>sem grupo</source>
        <translation>no group</translation>
    </message>
    <message>
        <source>(sem descrição)</source>
        <translation>(no description)</translation>
    </message>
    <message>
        <source> objetos selecionados</source>
        <translation> objects selected</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>O arquivo de dados zqt.ini não foi encontrado.</source>
        <translation>The data file zqt.ini was not found.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo </source>
        <translation>Could not open the file </translation>
    </message>
    <message>
        <source>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</source>
        <translation>This version of Zqt will save the file in the MCX format. The original file is kept, but the changes are saved in the new format.</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</source>
        <translation>The macros were changed. Do you want to save
these changes?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abrir grupo de macros</source>
        <translation>Open macro group</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</source>
        <translation>All macro sequence files (*.mcx *.mcr);;Macro sequence files (*.mcx);;Old macro sequence files (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.%1)</source>
        <translation>Macro sequence files (*.%1)</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Invalid file, the tag must be fixed on line</translation>
    </message>
    <message>
        <source>Foram encontrados os seguintes caracteres não autorizados:</source>
        <translation>The following characters are not allowed:</translation>
    </message>
    <message>
        <source>nas seguintes macros:</source>
        <translation>in the following macros:</translation>
    </message>
    <message>
        <source>Caracteres Incompatíveis</source>
        <translation>Incompatible characters</translation>
    </message>
    <message>
        <source>Deseja realizar a correção automática?</source>
        <translation>Do you want them corrected automatically?</translation>
    </message>
    <message>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Ajustes concluídos com sucesso</source>
        <translation>The corrections were made</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo </source>
        <translation>Could not save the file </translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.</source>
        <translation>The file %1 already exists.</translation>
    </message>
    <message>
        <source>Deseja substituí-lo?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</source>
        <translation>The file %1 ends in the middle of a macro: the last %2 bytes were not read.</translation>
    </message>
    <message>
        <source>Foram abertas só as macros completas (%1).</source>
        <translation>Only the complete macros were opened (%1).</translation>
    </message>
    <message>
        <source>Deseja salvar o grupo sem esses bytes?</source>
        <translation>Do you want to save the group without those bytes?</translation>
    </message>
</context>
<context>
    <name>TabledEditor</name>
    <message>
        <source>Obrigatório</source>
        <translation>Mandatory</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Tamanho do campo</source>
        <translation>Field size</translation>
    </message>
    <message>
        <source>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</source>
        <translation>Enter the field size, &apos;[&apos; and &apos;]&apos; included:</translation>
    </message>
    <message>
        <source>Inserir comando</source>
        <translation>Insert command</translation>
    </message>
    <message>
        <source>O tamanho do campo ultrapassa o fim da linha...</source>
        <translation>The field goes past the end of the line...</translation>
    </message>
    <message>
        <source>Este campo não pode ser inserido nesta posição...</source>
        <translation>This field cannot be inserted at this position...</translation>
    </message>
</context>
<context>
    <name>dlgAbout</name>
    <message>
        <source>Sobre o Zqt - Tessivane</source>
        <translation>About Zqt - Tessivane</translation>
    </message>
    <message>
        <source>Zqt - Tessivane
Versão: %1</source>
        <translation>Zqt - Tessivane
Version: %1</translation>
    </message>
    <message>
        <source>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</source>
        <translation>The macro editor was developed by Vorlak to make creating security rules and sequencing macros easier.</translation>
    </message>
</context>
<context>
    <name>dlgConfigMacro</name>
    <message>
        <source>Configurar Macro</source>
        <translation>Configure macro</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Number</translation>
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
        <translation>&amp;Shortcut</translation>
    </message>
    <message>
        <source>&amp;Sigla</source>
        <translation>&amp;Acronym</translation>
    </message>
    <message>
        <source>&amp;Tipo</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Se&amp;gurança</source>
        <translation>Se&amp;curity</translation>
    </message>
    <message>
        <source>&amp;Informação</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Formulário</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</source>
        <translation>Characters allowed: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</translation>
    </message>
    <message>
        <source>&amp;Validação</source>
        <translation>&amp;Validation</translation>
    </message>
    <message>
        <source>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</source>
        <translation>These properties do not apply to &apos;Information&apos; macros</translation>
    </message>
    <message>
        <source>A&amp;utomação</source>
        <translation>A&amp;utomation</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Mo&amp;do seguro</source>
        <translation>Sa&amp;fe mode</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Vio&amp;lação</source>
        <translation>Vio&amp;lation</translation>
    </message>
    <message>
        <source>Flu&amp;xo Operacional </source>
        <translation>Operational f&amp;low </translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Macros allowed next</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>T&amp;exto de Confirmação</source>
        <translation>Confirmation t&amp;ext</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Checagem</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>The &apos;Number&apos; field must be greater than zero.</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>The macro number already exists.</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Invalid file, the tag must be fixed on line</translation>
    </message>
    <message>
        <source>O campo &apos;Sigla&apos; deve ser preenchido.</source>
        <translation>The &apos;Acronym&apos; field must be filled in.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>The macro acronym already exists.</translation>
    </message>
    <message>
        <source>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>The &apos;Shortcut&apos; field must be greater than zero and less than 249.</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>The macro name cannot hold accents!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>The acronym cannot hold accents!</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</source>
        <translation>The anchor violation was selected; confirming removes the shortcut</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>The acronym of key F%1 does not exist!</translation>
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
        <translation>Check complete!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Item para análise</source>
        <translation>Item to analyse</translation>
    </message>
    <message>
        <source>Tempo de análise (m:ss)</source>
        <translation>Analysis time (m:ss)</translation>
    </message>
    <message>
        <source>Raio (m)</source>
        <translation>Radius (m)</translation>
    </message>
    <message>
        <source>Apenas %1 violações são permitidas!</source>
        <translation>Only %1 violations are allowed!</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</source>
        <translation>The &apos;Anchor violation&apos; value is below the allowed minimum (</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</source>
        <translation>The &apos;Anchor violation&apos; value is above the allowed maximum (</translation>
    </message>
</context>
<context>
    <name>dlgGroup</name>
    <message>
        <source>Novo grupo de macros</source>
        <translation>New macro group</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(Nome do grupo)</source>
        <translation>(Group name)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(Descrição do grupo)</source>
        <translation>(Group description)</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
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
        <translation>Enter the description:</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgNovaMacro</name>
    <message>
        <source>Inclusão de nova macro</source>
        <translation>New macro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Acronym</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>The macro number already exists.</translation>
    </message>
    <message>
        <source>O atalho da macro já existe.</source>
        <translation>The macro shortcut already exists.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>The macro acronym already exists.</translation>
    </message>
    <message>
        <source>O campo &quot;Número&quot; da macro deve ser preenchido!</source>
        <translation>The macro &quot;Number&quot; field must be filled in!</translation>
    </message>
    <message>
        <source>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</source>
        <translation>The macro &quot;Name&quot; field must be filled in!</translation>
    </message>
    <message>
        <source>O campo &quot;Sigla&quot; da macro deve ser preenchido!</source>
        <translation>The macro &quot;Acronym&quot; field must be filled in!</translation>
    </message>
    <message>
        <source>Deve ser definido o tipo da macro!</source>
        <translation>The macro type must be chosen!</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>The macro name cannot hold accents!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>The acronym cannot hold accents!</translation>
    </message>
    <message>
        <source>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>
The &apos;Shortcut&apos; field must be greater than zero and less than 249.</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>The &apos;Number&apos; field must be greater than zero.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File to open</source>
        <translation>File to open</translation>
    </message>
    <message>
        <source>Enable debug logs</source>
        <translation>Enable debug logs</translation>
    </message>
    <message>
        <source>Set application language to &lt;language&gt;.</source>
        <translation>Set application language to &lt;language&gt;.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Group</name>
    <message>
        <source>Erro!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</source>
        <translation>O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.</translation>
    </message>
    <message>
        <source>Formato do arquivo inválido (%1).</source>
        <translation>Formato do arquivo inválido (%1).</translation>
    </message>
    <message>
        <source>O arquivo contém macros repetidas.</source>
        <translation>O arquivo contém macros repetidas.</translation>
    </message>
    <message>
        <source>Números repetidos: %1</source>
        <translation>Números repetidos: %1</translation>
    </message>
    <message>
        <source>Siglas repetidas: %1</source>
        <translation>Siglas repetidas: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</source>
        <translation>Não foi possível regravar o arquivo %1. O grupo foi aberto, mas o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais antiga do Zqt.</source>
        <translation>O arquivo foi gerado em uma versão mais antiga do Zqt.</translation>
    </message>
    <message>
        <source>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</source>
        <translation>O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter funcionalidades não suportadas. Faça o download da versão mais recente do Zqt na página da Vorlak (</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</source>
        <translation>Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o sequenciamento das macros.</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Sobre a Macro</source>
        <translation>Sobre a Macro</translation>
    </message>
    <message>
        <source>Grupo de macros:</source>
        <translation>Grupo de macros:</translation>
    </message>
    <message>
        <source>Data de criação:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Nova &amp;macro</source>
        <translation>Nova &amp;macro</translation>
    </message>
    <message>
        <source>Nova macro  (Ctrl+M)</source>
        <translation>Nova macro  (Ctrl+M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Carregar grupo</source>
        <translation>&amp;Carregar grupo</translation>
    </message>
    <message>
        <source>Carregar grupo</source>
        <translation>Carregar grupo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Salvar grupo</source>
        <translation>&amp;Salvar grupo</translation>
    </message>
    <message>
        <source>Salvar grupo (Ctrl+S)</source>
        <translation>Salvar grupo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>S&amp;alvar grupo como...</source>
        <translation>S&amp;alvar grupo como...</translation>
    </message>
    <message>
        <source>Salvar grupo como</source>
        <translation>Salvar grupo como</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Fechar grupo</source>
        <translation>Fechar grupo</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Sa&amp;ir</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Novo grupo</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Novo grupo  (Ctrl+N)</source>
        <translation>Novo grupo  (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Deletar</source>
        <translation>Deletar</translation>
    </message>
    <message>
        <source>Deletar (Del)</source>
        <translation>Deletar (Del)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Selecionar tudo (Ctrl+A)</source>
        <translation>Selecionar tudo (Ctrl+A)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Seleção (Esc)</source>
        <translation>Seleção (Esc)</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Zoom mais</source>
        <translation>Zoom mais</translation>
    </message>
    <message>
        <source>Zoom mais (Ctrl+Shift+I)</source>
        <translation>Zoom mais (Ctrl+Shift+I)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Zoom menos</source>
        <translation>Zoom menos</translation>
    </message>
    <message>
        <source>Zoom menos (Ctrl+Shift+O)</source>
        <translation>Zoom menos (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Mostrar grid</source>
        <translation>Mostrar grid</translation>
    </message>
    <message>
        <source>Mostrar grid (Ctrl+G)</source>
        <translation>Mostrar grid (Ctrl+G)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Espanhol</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Frence</source>
        <translation>Frence</translation>
    </message>
    <message>
        <source>Deutsche</source>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>&amp;Sobre Qt</translation>
    </message>
    <message>
        <source>Grupo de Macros: </source>
        <translation>Grupo de Macros: </translation>
    </message>
    <message>
        <source>Data de Criação: </source>
        <translation>Data de Criação: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descrição: </translation>
    </message>
    <message>
        <source>sem grupo</source>
        <translation>sem grupo</translation>
    </message>
    <message>
        <source>(sem descrição)</source>
        <translation>(sem descrição)</translation>
    </message>
    <message>
        <source> objetos selecionados</source>
        <translation> objetos selecionados</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>O arquivo de dados zqt.ini não foi encontrado.</source>
        <translation>O arquivo de dados zqt.ini não foi encontrado.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo </source>
        <translation>Não foi possível abrir o arquivo </translation>
    </message>
    <message>
        <source>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</source>
        <translation>Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as alterações serão salvas no novo formato.</translation>
    </message>
    <message>
        <source>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</source>
        <translation>Ocorreram mudanças nas macros, deseja salvar
estas alterações?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abrir grupo de macros</source>
        <translation>Abrir grupo de macros</translation>
    </message>
    <message>
        <source>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</source>
        <translation>Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;Arquivos de seq. de macros versão antiga (*.mcr)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.%1)</source>
        <translation>Arquivos de seq. de macros (*.%1)</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Arquivo inválido, necessário ajuste da tag na linha</translation>
    </message>
    <message>
        <source>Foram encontrados os seguintes caracteres não autorizados:</source>
        <translation>Foram encontrados os seguintes caracteres não autorizados:</translation>
    </message>
    <message>
        <source>nas seguintes macros:</source>
        <translation>nas seguintes macros:</translation>
    </message>
    <message>
        <source>Caracteres Incompatíveis</source>
        <translation>Caracteres Incompatíveis</translation>
    </message>
    <message>
        <source>Deseja realizar a correção automática?</source>
        <translation>Deseja realizar a correção automática?</translation>
    </message>
    <message>
        <source>Sucesso</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Ajustes concluídos com sucesso</source>
        <translation>Ajustes concluídos com sucesso</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo </source>
        <translation>Não foi possível salvar o arquivo </translation>
    </message>
    <message>
        <source>O arquivo %1 já existe.</source>
        <translation>O arquivo %1 já existe.</translation>
    </message>
    <message>
        <source>Deseja substituí-lo?</source>
        <translation>Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</source>
        <translation>O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.</translation>
    </message>
    <message>
        <source>Foram abertas só as macros completas (%1).</source>
        <translation>Foram abertas só as macros completas (%1).</translation>
    </message>
    <message>
        <source>Deseja salvar o grupo sem esses bytes?</source>
        <translation>Deseja salvar o grupo sem esses bytes?</translation>
    </message>
</context>
<context>
    <name>TabledEditor</name>
    <message>
        <source>Obrigatório</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Opcional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Tamanho do campo</source>
        <translation>Tamanho do campo</translation>
    </message>
    <message>
        <source>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</source>
        <translation>Digite o tamanho do campo incluindo &apos;[&apos; e &apos;]&apos;:</translation>
    </message>
    <message>
        <source>Inserir comando</source>
        <translation>Inserir comando</translation>
    </message>
    <message>
        <source>O tamanho do campo ultrapassa o fim da linha...</source>
        <translation>O tamanho do campo ultrapassa o fim da linha...</translation>
    </message>
    <message>
        <source>Este campo não pode ser inserido nesta posição...</source>
        <translation>Este campo não pode ser inserido nesta posição...</translation>
    </message>
</context>
<context>
    <name>dlgAbout</name>
    <message>
        <source>Sobre o Zqt - Tessivane</source>
        <translation>Sobre o Zqt - Tessivane</translation>
    </message>
    <message>
        <source>Zqt - Tessivane
Versão: %1</source>
        <translation>Zqt - Tessivane
Versão: %1</translation>
    </message>
    <message>
        <source>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</source>
        <translation>O editor de macros foi desenvolvido pela Vorlak para facilitar a criação de regras de segurança e o sequenciamento de macros.</translation>
    </message>
</context>
<context>
    <name>dlgConfigMacro</name>
    <message>
        <source>Configurar Macro</source>
        <translation>Configurar Macro</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>No&amp;me</source>
        <translation>No&amp;me</translation>
    </message>
    <message>
        <source>&amp;Atalho</source>
        <translation>&amp;Atalho</translation>
    </message>
    <message>
        <source>&amp;Sigla</source>
        <translation>&amp;Sigla</translation>
    </message>
    <message>
        <source>&amp;Tipo</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Início de viagem</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitação</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reinício de viagem</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fim de viagem</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Especiais</translation>
    </message>
    <message>
        <source>Se&amp;gurança</source>
        <translation>Se&amp;gurança</translation>
    </message>
    <message>
        <source>&amp;Informação</source>
        <translation>&amp;Informação</translation>
    </message>
    <message>
        <source>&amp;Formulário</source>
        <translation>&amp;Formulário</translation>
    </message>
    <message>
        <source>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</source>
        <translation>Caracteres aceitos: 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,.;:?![] _-/$%</translation>
    </message>
    <message>
        <source>&amp;Validação</source>
        <translation>&amp;Validação</translation>
    </message>
    <message>
        <source>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</source>
        <translation>Estas propriedades não se aplicam para macros tipo &apos;Informação&apos;</translation>
    </message>
    <message>
        <source>A&amp;utomação</source>
        <translation>A&amp;utomação</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <source>Mo&amp;do seguro</source>
        <translation>Mo&amp;do seguro</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Atuadores</translation>
    </message>
    <message>
        <source>Vio&amp;lação</source>
        <translation>Vio&amp;lação</translation>
    </message>
    <message>
        <source>Flu&amp;xo Operacional </source>
        <translation>Flu&amp;xo Operacional </translation>
    </message>
    <message>
        <source>Configuração de próximas macros permitidas</source>
        <translation>Configuração de próximas macros permitidas</translation>
    </message>
    <message>
        <source>Validar</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>T&amp;exto de Confirmação</source>
        <translation>T&amp;exto de Confirmação</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Checagem</source>
        <translation>Checagem</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numérico</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>O campo &apos;Numero&apos; deve ser maior que zero.</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>O número da macro já existe.</translation>
    </message>
    <message>
        <source>Arquivo inválido, necessário ajuste da tag na linha</source>
        <translation>Arquivo inválido, necessário ajuste da tag na linha</translation>
    </message>
    <message>
        <source>O campo &apos;Sigla&apos; deve ser preenchido.</source>
        <translation>O campo &apos;Sigla&apos; deve ser preenchido.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>A sigla da macro já existe.</translation>
    </message>
    <message>
        <source>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>O nome da macro não pode conter acentos!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>A sigla não pode conter acentos!</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</source>
        <translation>A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Sigla da função F%1 não existe!</source>
        <translation>Sigla da função F%1 não existe!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Verificação concluída!</source>
        <translation>Verificação concluída!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Item para análise</source>
        <translation>Item para análise</translation>
    </message>
    <message>
        <source>Tempo de análise (m:ss)</source>
        <translation>Tempo de análise (m:ss)</translation>
    </message>
    <message>
        <source>Raio (m)</source>
        <translation>Raio (m)</translation>
    </message>
    <message>
        <source>Apenas %1 violações são permitidas!</source>
        <translation>Apenas %1 violações são permitidas!</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</source>
        <translation>O valor de &apos;Violação de Âncora&apos;&apos; é menor que o mínimo permitido (</translation>
    </message>
    <message>
        <source>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</source>
        <translation>O valor de &apos;Violação de Âncora&apos; é maior que o máximo permitido (</translation>
    </message>
</context>
<context>
    <name>dlgGroup</name>
    <message>
        <source>Novo grupo de macros</source>
        <translation>Novo grupo de macros</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>(Nome do grupo)</source>
        <translation>(Nome do grupo)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>(Descrição do grupo)</source>
        <translation>(Descrição do grupo)</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgGroupDesc</name>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Entre com a descrição:</source>
        <translation>Entre com a descrição:</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgNovaMacro</name>
    <message>
        <source>Inclusão de nova macro</source>
        <translation>Inclusão de nova macro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Atalho</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Início de viagem</source>
        <translation>Início de viagem</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitação</translation>
    </message>
    <message>
        <source>Reinício de viagem</source>
        <translation>Reinício de viagem</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fim de viagem</translation>
    </message>
    <message>
        <source>Especiais</source>
        <translation>Especiais</translation>
    </message>
    <message>
        <source>Segurança</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>O número da macro já existe.</source>
        <translation>O número da macro já existe.</translation>
    </message>
    <message>
        <source>O atalho da macro já existe.</source>
        <translation>O atalho da macro já existe.</translation>
    </message>
    <message>
        <source>A sigla da macro já existe.</source>
        <translation>A sigla da macro já existe.</translation>
    </message>
    <message>
        <source>O campo &quot;Número&quot; da macro deve ser preenchido!</source>
        <translation>O campo &quot;Número&quot; da macro deve ser preenchido!</translation>
    </message>
    <message>
        <source>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</source>
        <translation>O campo &quot;Nome&quot;&apos; da macro deve ser preenchido!</translation>
    </message>
    <message>
        <source>O campo &quot;Sigla&quot; da macro deve ser preenchido!</source>
        <translation>O campo &quot;Sigla&quot; da macro deve ser preenchido!</translation>
    </message>
    <message>
        <source>Deve ser definido o tipo da macro!</source>
        <translation>Deve ser definido o tipo da macro!</translation>
    </message>
    <message>
        <source>O nome da macro não pode conter acentos!</source>
        <translation>O nome da macro não pode conter acentos!</translation>
    </message>
    <message>
        <source>A sigla não pode conter acentos!</source>
        <translation>A sigla não pode conter acentos!</translation>
    </message>
    <message>
        <source>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</source>
        <translation>
O campo &apos;Atalho&apos; deve ser maior que zero e menor que 249.</translation>
    </message>
    <message>
        <source>O campo &apos;Numero&apos; deve ser maior que zero.</source>
        <translation>O campo &apos;Numero&apos; deve ser maior que zero.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>File to open</source>
        <translation>Arquivo a abrir</translation>
    </message>
    <message>
        <source>Enable debug logs</source>
        <translation>Ativar o log de depuração</translation>
    </message>
    <message>
        <source>Set application language to &lt;language&gt;.</source>
        <translation>Define o idioma do programa como &lt;language&gt;.</translation>
    </message>
</context>
</TS>

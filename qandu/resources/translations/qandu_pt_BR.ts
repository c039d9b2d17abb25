<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>AvisoAbertura</name>
    <message>
        <source>Não foi possível abrir o vídeo da ocorrência.</source>
        <translation>Não foi possível abrir o vídeo da ocorrência.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o Chat-Online.</source>
        <translation>Não foi possível abrir o Chat-Online.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o relatório.</source>
        <translation>Não foi possível abrir o relatório.</translation>
    </message>
    <message>
        <source>Não foi possível abrir as posições dos veículos no Google Earth.</source>
        <translation>Não foi possível abrir as posições dos veículos no Google Earth.</translation>
    </message>
    <message>
        <source>Instale um navegador web (Chromium ou Firefox).</source>
        <translation>Instale um navegador web (Chromium ou Firefox).</translation>
    </message>
    <message>
        <source>Instale um programa que abra arquivos .kml (como o Google Earth).</source>
        <translation>Instale um programa que abra arquivos .kml (como o Google Earth).</translation>
    </message>
</context>
<context>
    <name>esperaGravacao</name>
    <message>
        <source>Aguardando a resposta do serviço à gravação anterior deste registro.</source>
        <translation>Aguardando a resposta do serviço à gravação anterior deste registro.</translation>
    </message>
</context>
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, processando informações...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoVorlak</name>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECIONADO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Sinal Direcionado</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Sinal Retirado</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Data iní­cio</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Data fim</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluído por</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluí­do em</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas as notificações</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Placa </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Cadastro de Áreas Online</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar Notificação</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Favor selecione uma justificativa</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Excluir Justificativa</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, </source>
        <translation>Deseja realmente excluir a justificativa, </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message numerus="yes">
        <source>Seleção máxima de %1 itens</source>
        <translation>
            <numerusform>Seleção máxima de %1 itens</numerusform>
            <numerusform>Seleção máxima de %1 itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Veículos</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Exibe a ajuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Exibe a versão</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Arquivo a ser usado para escrever o log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Porta de conexão no servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Erro ao carregar o arquivo de idioma para o locale: %1</translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Vídeo indisponível</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponível</translation>
    </message>
</context>
<context>
    <name>QSQLiteResult</name>
    <message>
        <source>No query</source>
        <translation>No query</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>URL vazia</source>
        <translation>URL vazia</translation>
    </message>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl falhou: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vazio</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders falhou: %1</translation>
    </message>
    <message>
        <source>nome de cabeçalho inválido</source>
        <translation>nome de cabeçalho inválido</translation>
    </message>
    <message>
        <source>valor inválido no cabeçalho %1</source>
        <translation>valor inválido no cabeçalho %1</translation>
    </message>
    <message>
        <source>o cabeçalho Authorization só é enviado por https</source>
        <translation>o cabeçalho Authorization só é enviado por https</translation>
    </message>
    <message>
        <source>conexão sem resposta em %1 ms</source>
        <translation>conexão sem resposta em %1 ms</translation>
    </message>
    <message>
        <source>nenhum dado recebido em %1 ms</source>
        <translation>nenhum dado recebido em %1 ms</translation>
    </message>
    <message>
        <source>redirecionamento para outro servidor ou para http recusado</source>
        <translation>redirecionamento para outro servidor ou para http recusado</translation>
    </message>
    <message>
        <source>redirecionamentos demais</source>
        <translation>redirecionamentos demais</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData falhou: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Falha ao reenviar apos autenticacao de proxy: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse falhou: %1</translation>
    </message>
    <message>
        <source>WinHttpConnect falhou: %1</source>
        <translation>WinHttpConnect falhou: %1</translation>
    </message>
    <message>
        <source>WinHttpQueryDataAvailable falhou: %1</source>
        <translation>WinHttpQueryDataAvailable falhou: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest falhou: %1</translation>
    </message>
    <message>
        <source>A operação excedeu o tempo limite</source>
        <translation>A operação excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Ocorreu um erro interno</source>
        <translation>Ocorreu um erro interno</translation>
    </message>
    <message>
        <source>A URL é inválida</source>
        <translation>A URL é inválida</translation>
    </message>
    <message>
        <source>O esquema da URL não foi reconhecido ou não é suportado</source>
        <translation>O esquema da URL não foi reconhecido ou não é suportado</translation>
    </message>
    <message>
        <source>Não foi possível resolver o nome do servidor</source>
        <translation>Não foi possível resolver o nome do servidor</translation>
    </message>
    <message>
        <source>A operação foi cancelada</source>
        <translation>A operação foi cancelada</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer conexão com o servidor</source>
        <translation>Não foi possível estabelecer conexão com o servidor</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada de forma anormal</source>
        <translation>A conexão com o servidor foi encerrada de forma anormal</translation>
    </message>
    <message>
        <source>O servidor retornou uma resposta inválida ou não reconhecida</source>
        <translation>O servidor retornou uma resposta inválida ou não reconhecida</translation>
    </message>
    <message>
        <source>O redirecionamento falhou</source>
        <translation>O redirecionamento falhou</translation>
    </message>
    <message>
        <source>Ocorreu uma falha de segurança no canal seguro</source>
        <translation>Ocorreu uma falha de segurança no canal seguro</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro insAudioYmr</source>
        <translation>Erro insAudioYmr</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoYmr</source>
        <translation>Erro insPontoReferenciaEmbarcadoYmr</translation>
    </message>
    <message>
        <source>Erro limparAudioYmr</source>
        <translation>Erro limparAudioYmr</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosYmr</source>
        <translation>Erro limparPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Erro insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Erro limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro insMacroKx71Atual</source>
        <translation>Erro insMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKx71</source>
        <translation>Erro insSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKx71</source>
        <translation>Erro limparSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroWrp8</source>
        <translation>Erro inserirLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroWrp8</source>
        <translation>Erro inserirDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroWrp8</source>
        <translation>Erro apagarLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroWrp8</source>
        <translation>Erro apagarDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Erro insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Erro limparFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Erro insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Erro limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getAudioYmr</source>
        <translation>Erro getAudioYmr</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosYmr</source>
        <translation>Erro getPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro getMacroKx71Atual</source>
        <translation>Erro getMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroWrp8</source>
        <translation>Erro getLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroWrp8</source>
        <translation>Erro getDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Erro ao recuperar o nome do motorista</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Erro getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Erro getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Erro getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Erro getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PONTO PARADA NO CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PONTO DE CHECAGEM</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horário de Verão</translation>
    </message>
    <message>
        <source>Erro getClienteGrupoMotorista</source>
        <translation>Erro getClienteGrupoMotorista</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>todas as cameras, </source>
        <translation>todas as cameras, </translation>
    </message>
    <message>
        <source>camera </source>
        <translation>camera </translation>
    </message>
    <message>
        <source> enviar imediatamente</source>
        <translation> enviar imediatamente</translation>
    </message>
    <message>
        <source> nao enviar imediatamente</source>
        <translation> nao enviar imediatamente</translation>
    </message>
    <message>
        <source>_E_</source>
        <comment>joins the items of an alert rule</comment>
        <translation>_E_</translation>
    </message>
    <message>
        <source>código %1 desconhecido</source>
        <translation>código %1 desconhecido</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconhecido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de login</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueio</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueio</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de requisitar posição</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de atuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de atuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para o teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de tempo de envio de posições</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando mascaramento de entradas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando relatório de posições</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreamento</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de inserir alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de excluir alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de atualizar alerta</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de associação de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserção de rota</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de atualizar rota</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de excluir rota</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitação de rotas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitação de pontos da rota</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de inserir rota veículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar rota</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obter pontos para rota</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de inserir área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de atualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de excluir área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitação de pontos da área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de atualizar ocorrência</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de inserir ponto de referência</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de atualizar ponto de referência</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de excluir ponto de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitação de pontos de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitação ocorrências pendentes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de inserir grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de excluir grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitação de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitação de pontos do grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fim de operação</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado Kx61</source>
        <translation>Comando de inserir layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado Kx61</source>
        <translation>Comando de excluir layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitação de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitação detalhes do layout do teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado Kx61</source>
        <translation>Comando de embarcar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de inserir nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitação de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de inserir login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de alterar senha</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de excluir login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitação de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitação de detalhes do login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitação de layout atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitação de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de alterar login</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de associação de login a veículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitação de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitação de comandos pendentes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tempo parado</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desativar tempo parado</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidade máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desativar velocidade máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de ativar análise de referência</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desativar análise de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitação de relatório de mensagens</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens Kx61</source>
        <translation>Comando de solicitação de mensagens Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitação de relatório de operação</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitação de relatório de login online</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitação de grupo atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitação de relatórios (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitação de relatório (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitação de report</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de inserir Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de excluir Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitação de ações embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitação de detalhes de ação embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitação de ação embarcada atual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha Kx61</source>
        <translation>Comando de contra-senha Kx61</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de inverter saída</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir com ignição desligada</translation>
    </message>
    <message>
        <source>Comando de inserir Layout Zolb</source>
        <translation>Comando de inserir Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de excluir Layout Zolb</source>
        <translation>Comando de excluir Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb</source>
        <translation>Comando de solicitação de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout Zolb</source>
        <translation>Comando de solicitação de detalhe de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout Zolb</source>
        <translation>Comando de embarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro Zolb</source>
        <translation>Comando de enviar Formulário Macro Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb atual</source>
        <translation>Comando de solicitação de layout Zolb atual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout Zolb</source>
        <translation>Comando de desembarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitação de imagem do mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitação de endereço</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inibição de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar intervalo de posições satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de inserir informação</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de inserir layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de excluir layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitação de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitação de detalhe de layout AVL</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Comando de embarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Comando de desembarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Comando de solicitação de layout AVL atual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulário de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitação de relatórios</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitação de relatório</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitação de tempo de expiração de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definição do tempo de expiração de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserção de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Exclusão de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitação de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inibidos</translation>
    </message>
    <message>
        <source>Inserção de macro Kx71</source>
        <translation>Inserção de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de macro Kx71</source>
        <translation>Exclusão de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro Kx71</source>
        <translation>Solicitação de lista de macro Kx71</translation>
    </message>
    <message>
        <source>Detalhes de macro Kx71</source>
        <translation>Detalhes de macro Kx71</translation>
    </message>
    <message>
        <source>Inserção de layout de macro Kx71</source>
        <translation>Inserção de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro Kx71</source>
        <translation>Exclusão de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro Kx71</source>
        <translation>Solicitação de lista de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro Kx71</source>
        <translation>Detalhes de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Embarcar layout de macro Kx71</source>
        <translation>Embarcar layout de macro Kx71</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro Kx71</source>
        <translation>Desembarcar layout de macro Kx71</translation>
    </message>
    <message>
        <source>Layout de macro Kx71 atual</source>
        <translation>Layout de macro Kx71 atual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro Kx71</source>
        <translation>Enviar formulário de macro Kx71</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagem</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Requisitar imagem</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Senha offline</translation>
    </message>
    <message>
        <source>Inserir alerta Ymr</source>
        <translation>Inserir alerta Ymr</translation>
    </message>
    <message>
        <source>Excluir alerta Ymr</source>
        <translation>Excluir alerta Ymr</translation>
    </message>
    <message>
        <source>Atualizar alerta Ymr</source>
        <translation>Atualizar alerta Ymr</translation>
    </message>
    <message>
        <source>Associar alerta Ymr</source>
        <translation>Associar alerta Ymr</translation>
    </message>
    <message>
        <source>Lista de alertas Ymr</source>
        <translation>Lista de alertas Ymr</translation>
    </message>
    <message>
        <source>Lista de associação de alertas Ymr</source>
        <translation>Lista de associação de alertas Ymr</translation>
    </message>
    <message>
        <source>Mensagens Kx71</source>
        <translation>Mensagens Kx71</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de tempo de envio de posições ignição desligada</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste do horímetro</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste do odômetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada Ymr</source>
        <translation>Inserção de ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada Ymr</source>
        <translation>Excluir de ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Qb900</source>
        <translation>Ação embarcada Qb900</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada Ymr</source>
        <translation>Detalhe da ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr atual</source>
        <translation>Ação embarcada Ymr atual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas Ymr</source>
        <translation>Desembarcar layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas Ymr</source>
        <translation>Embarcar layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas Ymr</source>
        <translation>Inserção de layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas Ymr</source>
        <translation>Excluir layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr</source>
        <translation>Layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr atual</source>
        <translation>Layout de ações embarcadas Ymr atual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas Ymr</source>
        <translation>Detalhes do layout de ações embarcadas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr</source>
        <translation>Comando de solicitação das áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas Ymr</source>
        <translation>Comando de inserção ou atualização de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área Ymr</source>
        <translation>Comando de exclusão de uma área Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas Ymr</source>
        <translation>Comando de solicitação de um grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas Ymr</source>
        <translation>Comando de inserção de um grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr de um grupo</source>
        <translation>Comando de solicitação das áreas Ymr de um grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas Ymr</source>
        <translation>Comando de embarcação de um grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas Ymr</source>
        <translation>Comando de desembarcação de um grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de exclusão de um cadastro de motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitação da lista de motoristas cadastrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solcitação do grupo de motoristas cadastrados no sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima Ymr</source>
        <translation>Comando de velocidade máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima Ymr</source>
        <translation>Comando de configurar tempo de análise para velocidade máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima Ymr</source>
        <translation>Comando de velocidade mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima Ymr</source>
        <translation>Comando de configurar tempo de análise para velocidade mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio Ymr</source>
        <translation>Comando de disparo de áudio Ymr</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualização da senha do motorista</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtenção do layout do grupo de pontos atual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kx71</source>
        <translation>Comando de upload de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de upload de sequência de pontos de referência</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtenção da lista de motoristas embarcados para um veículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando resetar alarme limpando o perfil de segurança.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando resetar alarme mantendo o perfil de segurança.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar senha de coação.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas Ymr.</source>
        <translation>Comando para obter a lista de configuração dos grupos de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas Ymr.</source>
        <translation>Comando para inserir a configuração do grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas Ymr.</source>
        <translation>Comando para obter os layouts dos grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas Ymr.</source>
        <translation>Comando para obter os detalhes de um grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas Ymr.</source>
        <translation>Comando para excluir um grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para inserir um layout de um grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para embarcar um layout de um grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para desembarcar um layout de um grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envio de log de desconexão</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar permissão especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para inserir ponto de referência de uma ocorrência</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kx71</source>
        <translation>Comando para obter lista de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kx71</source>
        <translation>Comando para obter detalhes de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kx71</source>
        <translation>Comando para excluir de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kx71</source>
        <translation>Comando para embarcar de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kx71</source>
        <translation>Comando para desembarcar de sequência de macro Kx71</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para troca de rota em operação</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Dlv</source>
        <translation>Comando de inserir alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Dlv</source>
        <translation>Comando de excluir alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Dlv</source>
        <translation>Comando de atualizar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de alertas Dlv/Fenn-300</source>
        <translation>Comando de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Dlv/Fenn-300</source>
        <translation>Comando de associação de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Vuzer</source>
        <translation>Comando de inserir alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Vuzer</source>
        <translation>Comando de excluir alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Vuzer</source>
        <translation>Comando de atualizar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de alertas Vuzer</source>
        <translation>Comando de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vuzer</source>
        <translation>Comando de associação de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para inserção ou atualização de um motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitação de dados sobre um motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitação da lista de motoristas</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obter as últimas senhas do motorista padrão do veículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Horvalinta</source>
        <translation>Comando de inserir alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Horvalinta</source>
        <translation>Comando de excluir alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Horvalinta</source>
        <translation>Comando de atualizar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Horvalinta</source>
        <translation>Comando de associação de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de alertas Horvalinta</source>
        <translation>Comando de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Melqurda Light</source>
        <translation>Comando de inserir alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Melqurda Light</source>
        <translation>Comando de excluir alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Melqurda Light</source>
        <translation>Comando de atualizar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Melqurda Light</source>
        <translation>Comando de associação de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de alertas Melqurda Light</source>
        <translation>Comando de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir teste de pânico para veiculo executado com sucesso</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de inserir alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de excluir alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Vorlak Caminhoneiro</source>
        <translation>Comando de atualizar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de associação de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout Wrp8 Embarcado com Sucesso</source>
        <translation>Layout Wrp8 Embarcado com Sucesso</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes frame</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil salvo com sucesso.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Atualização realizada com sucesso</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil removido com sucesso</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de Layout de Rotograma Falado enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de Layout de Rotograma Falado enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificação concluida com sucesso</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitação de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Falha ao carregar areas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Excluir área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas online</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de inserir área com descrição</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de inserir área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obter as configurações do login do usuário</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obter justificativa</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Atualizar justificativa</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Apagar justificativa</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para manutenção de ponto</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserção manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Remoção manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obter Frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Atualizar Frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Apagar Frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para buscar o valor da área minima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para buscar rotas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para excluir rota</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para inserir/alterar rota</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando token de video de ocorrencia</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Resposta de comando não definida</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>Não foi possí­vel fazer a conexão. Tente novamente.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obtendo dados: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obtendo dados: Atuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obtendo dados: Veículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obtendo dados: últimas posições dos veículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obtendo dados: Ocorrências pendentes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obtendo dados: Cadastro de relatórios</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando expirado</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout Atual</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de veí­culos</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Comando last veí­culos</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Comando mascaramento de saí­das</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Comando de associar alerta a veí­culos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Comando de solicitação de veí­culos na rota</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Comando de iní­cio de operação</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Comando de associar login a veí­culos</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Comando de modo seguro de saí­das</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Comando de veí­culos gerenciadora</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Comando de iní­cio de operação sequenciamento macro</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Dlv</source>
        <translation>Comando de associar alerta a veí­culos Dlv</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Vuzer</source>
        <translation>Comando de associar alerta a veí­culos Vuzer</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Ação Embarcada Atual</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Inserir login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Erro ao inserir login.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Erro ao fazer a associacao.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associar Veiculos com o Grupo</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Associar Grupos de Veiculos com o Login</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Erro de alocação de memória. Tentando carregar %1 bytes.</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>última imagem</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Erro ao obter a última imagem.</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagem do mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Erro ao obter imagem do mapa.</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>Nenhum layout AVL embarcado.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo Atual</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>Nenhum grupo de pontos embarcado.</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Erro grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Salvar o relatório no arquivo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>Ocorreu um erro ao gravar o arquivo:</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Arquivo salvo em </translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>Não foi possível salvar o arquivo! Deseja tentar novamente?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Nenhuma Ação Embarcada.</source>
        <translation>Nenhuma Ação Embarcada.</translation>
    </message>
    <message>
        <source>Nenhum layout de teclado embarcado.</source>
        <translation>Nenhum layout de teclado embarcado.</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>O driver sqlite não está disponível.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Erro ao tentar abrir a base em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Erro
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Erro ao popular tabela timezone</translation>
    </message>
    <message>
        <source>Erro ao finalizar a transação na base local. Os dados não foram gravados.
Detalhes: </source>
        <translation>Erro ao finalizar a transação na base local. Os dados não foram gravados.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Erro ao criar indices na base local.
Detalhes: </translation>
    </message>
    <message>
        <source>a tabela não pertence à base local.</source>
        <translation>a tabela não pertence à base local.</translation>
    </message>
    <message>
        <source>Erro ao excluir a tabela %1.
Detalhes: </source>
        <translation>Erro ao excluir a tabela %1.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Erro ao alterar dados na tabela acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_acao_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_qb900.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela acao_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_qb900.
Detalhes: </source>
        <translation>Não foi possível excluir de acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela layout_acao_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_acao_embarcada_qb900.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Não foi possível excluir o evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela eventos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; ou o grupo &quot;%2&quot; não é um número.</source>
        <translation>o id &quot;%1&quot; ou o grupo &quot;%2&quot; não é um número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; não é um número.</source>
        <translation>o id &quot;%1&quot; não é um número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela idioma.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </translation>
    </message>
    <message>
        <source>%1 ids para %2 textos.</source>
        <translation>%1 ids para %2 textos.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Erro ao limpar a tabela justificativa.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Erro ao limpar a tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao limpar a tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioYmr.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela audioYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioYmr.
Detalhes: </source>
        <translation>Erro ao limpar a tabela audioYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_ymr.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area_ymr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_ymr.
Detalhes: </source>
        <translation>Não foi possível excluir a area_ymr.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a rota.
Detalhes: </source>
        <translation>Não foi possível excluir a rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela rota.
Detalhes: </source>
        <translation>Erro ao atualizar dados na tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area.
Detalhes: </source>
        <translation>Não foi possível excluir a area.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o grupo_comando.
Detalhes: </source>
        <translation>Não foi possível excluir o grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_ymr.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area_ymr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Erro ao limpar a tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_ymr.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_ymr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[excluído]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioYmr.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela audioYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>Não foi possível atualizar o login em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>Não foi possível excluir o login.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Erro ao limpar a tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao limpar a tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao limpar a tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao limpar a tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela logins.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motoristas da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motorista da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Erro ao limpar a tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao limpar a tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source> - Grupo Excluído</source>
        <translation> - Grupo Excluído</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao limpar a tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Não foi possível atualizar a ocorrência.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>identificador de veículo inválido: %1</source>
        <translation>identificador de veículo inválido: %1</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municí­pio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Ponto Ref. Emb.</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Erro ao criar tabela </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar a tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_macro_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_kx71_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Não foi possível excluir de detalhe_macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kx71.
Detalhes: </source>
        <translation>Não foi possível excluir de macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kx71.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_macro_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kx71.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de sequenciamento_macros.
Detalhes: </source>
        <translation>Não foi possível excluir de sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela detalhe_macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_macro_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_kx71_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Não foi possível excluir o cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Não foi possível excluir o veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela atuador
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela atuador.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em contarOcorrenciasPorVeiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia em contarOcorrenciasPorVeiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio.
Detalhes: </source>
        <translation>Erro ao limpar a tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Erro ao limpar a tabela %1.
Detalhes: </translation>
    </message>
</context>
<context>
    <name>dlgAreaYmr</name>
    <message>
        <source>Salvar área Ymr</source>
        <translation>Salvar área Ymr</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitude sup. esq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitude sup. esq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitude inf. dir.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitude inf. dir.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitude central:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitude central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Altura (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Largura (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Digite o texto para busca abaixo:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Layout de pontos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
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
    <name>dlgCadAcaoEmbarcadaDetalheQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Itens de análise</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tempo de ativação:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logado</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Relogin</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Deslogado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coação</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manobra</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operação:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar em operação</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Sair operação</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar em operação</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horímetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificação motorista:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odômetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Horário inicial:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Horário final:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Desengate:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>Em modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fora de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mudança de modo</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor porta motorista:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirene:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor portas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor porta carona:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor baú;</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor baú traseiro:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Pisca:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Trava 5 roda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor baú lateral:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Trava baú:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Trava baú lateral:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Foro de modo seguro</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Trava baú traseiro:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueio:</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/Ponto/Cerca</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de pontos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Cerca de rota:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Rota inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Rota de fuga</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falha pressão do óleo</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignição sem giro</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Excesso rotação</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embreagem</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excesso marcha lenta</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falha temperatura liq. arref.</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Banguela</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Excesso velocidade</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensão do altenador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpador:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversão de estado</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freio motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caixa marcha:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor funcionando:</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Alterar configurações</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Zerar contadores ações</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Executar ações no final</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana chuva (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima rodoviária (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima rodoviária chuva (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Alterar tempo posicionamento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignição ligada GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignição desligada GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignição ligada satelital (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignição desligada satelital (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta da telemetria:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar e fechar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Rodoviário:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Rodoviário</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor baú:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicação com condutor</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Disparar audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Controle de cameras</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Controle de imagem:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Requisitar imagem e gravar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Requisitar imagem, gravar e enviar GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>Todas as cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo imagens (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Quantidade de imagens:</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaYmr</name>
    <message>
        <source>Cadastro de Áreas Ymr</source>
        <translation>Cadastro de Áreas Ymr</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr:</source>
        <translation>Lista de áreas Ymr:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Selecionar Todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Exibir no mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remover do mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasYMR</name>
    <message>
        <source>Cadastro de Grupo de áreas Ymr embarcadas</source>
        <translation>Cadastro de Grupo de áreas Ymr embarcadas</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas Ymr embarcadas:</source>
        <translation>Lista de grupos de áreas Ymr embarcadas:</translation>
    </message>
    <message>
        <source>Áreas Ymr fora do grupo:</source>
        <translation>Áreas Ymr fora do grupo:</translation>
    </message>
    <message>
        <source>Áreas Ymr dentro do grupo:</source>
        <translation>Áreas Ymr dentro do grupo:</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Grupos de veículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Veículos disponíveis</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Veículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaQb900</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Layouts de ações:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation>Ações embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroKx71</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raízes</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda</source>
        <translation>Recurso disponível para classes Melqurda</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar tela</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>F&amp;0</source>
        <translation>F&amp;0</translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation>F&amp;1</translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation>F&amp;2</translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation>F&amp;3</translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation>F&amp;4</translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation>F&amp;5</translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation>F&amp;6</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Limpar Macro</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Conteúdo macro:</translation>
    </message>
    <message>
        <source>Lista de layouts de macros Kx71:</source>
        <translation>Lista de layouts de macros Kx71:</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Cadastro de logins</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de veículos não permitidos</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Veículos não permitidos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filtro de veículos permitidos</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Veículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de veículos não permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de veículos permitidos</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>A&amp;tualizar</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Cadastro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Dados do login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Cadastro de login</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Cadastro de alerta</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx61</source>
        <translation>Cadastro de layout Kx61</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Cadastro de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Cadastro de ação embarcada</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Janela de alerta</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Cadastro de pontos de referência</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Cadastro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Cadastro de rotas</translation>
    </message>
    <message>
        <source>Cadastro de layout Zolb</source>
        <translation>Cadastro de layout Zolb</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Cadastro de layout AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Cadastro de grupo de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros Kx71</source>
        <translation>Cadastro de macros Kx71</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx71</source>
        <translation>Cadastro de layout Kx71</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Cadastro de embarque de motorista</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada Ymr</source>
        <translation>Cadastro de ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada Ymr</source>
        <translation>Cadastro de layout ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Cadastro de área Ymr</source>
        <translation>Cadastro de área Ymr</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas Ymr</source>
        <translation>Cadastro de grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuração de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Cadastro de layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Cadastro de motorista</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas Ymr</source>
        <translation>Configuração de grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas Ymr</source>
        <translation>Cadastro de Layout de grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Direcionamento de veículos</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Cadastro de sequência de pontos</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro Kx71</source>
        <translation>Cadastro de sequência macro Kx71</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Adicionar Sequenciamento de Macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Excluir Sequenciamento de Macros</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Cadastro de Grupos de Veículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Cadastro de Rotograma Falado</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Cadastro de Áreas Online</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout Kx71</source>
        <translation>Bloquear/Desbloquear Layout Kx71</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Ativar/Desativar bloqueio</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/Finalizar operação</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Inserir nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Ativar/Desativar atuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto livre para teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Requisitar posição</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Alterar tempo parado</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tempo de análise para transmissão satelital</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Alterar velocidade máxima</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Ativar/Desativar análise de referência</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inibir/Desinibir sensores</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posições satelital</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horímetro</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odômetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Alterar velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tempo de análise de velocidade mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de áudio Ymr</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Setar senha de coação</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarme limpando o perfil de segurança</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarme mantendo perfil de segurança</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Cadastro de Motoristas</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de motoristas:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inativos</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroKx71</name>
    <message>
        <source>Sequência de macro Kx71/VorMDT</source>
        <translation>Sequência de macro Kx71/VorMDT</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de sequenciamento de macro:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar sequência</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Lista de veículos embarcados:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Escolha o estilo das janelas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuração do grid</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Cor ocorrência:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Cor sem sinal:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tempo análise sem sinal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuração de som</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Pânico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto livre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar tamanho das colunas automaticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar tamanho das linhas automaticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar configurações iniciais ao sair</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Ativar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar log conexão</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta Ymr/Carga/Dlv</source>
        <translation>Liberação de análise dispositivos alerta Ymr/Carga/Dlv</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Item condição</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Item ação</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada Ymr</source>
        <translation>Liberação de análise dispositivos ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Visualizar como</translation>
    </message>
    <message>
        <source>Corvessa</source>
        <translation>Corvessa</translation>
    </message>
    <message>
        <source>Vorlak</source>
        <translation>Vorlak</translation>
    </message>
    <message>
        <source>Brakenvale</source>
        <translation>Brakenvale</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Horário das ocorrências lidas do servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Limite de ocorrências iguais por veículo (10 a 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Ocorrências carregadas no login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Últimas</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>horas (máximo 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de Mapas</translation>
    </message>
    <message>
        <source>Qandu</source>
        <translation>Qandu</translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation>MapServer:</translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation>Geoportal:</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Expirar comandos</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satelital:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Gerar Pop-up ao receber alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Tempo de atualização do Google:</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Porta para conexão automática</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Porta para conexão padrão:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Controle de Acesso por IP</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>IP&apos;s permitidos</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Selecione os Logins Permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Atualiza a vinculação do(s) login(s) ao perfil.</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Atualizar Logins Permitidos</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Região e Idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar o padrão: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Fuso horário do sistema operacional, se disponível</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Escolher um diferente:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar o padrão:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma do sistema operacional, se disponível</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Desejo utilizar Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no QANDU, as configurações só serão efetivas no próximo login.</source>
        <translation>Caso você esteja logado no QANDU, as configurações só serão efetivas no próximo login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasYmr</name>
    <message>
        <source>Configuração de Áreas Ymr</source>
        <translation>Configuração de Áreas Ymr</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuração de Grupo de Ponto</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Motoristas</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Filtro de motoristas</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Carteira:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Filial:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Tipo de motorista:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Tempo de contratação:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Motoristas filtrados</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Adicionar motorista</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Limpar Lista</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Embarca os motoristas no veículo.</source>
        <translation>Embarca os motoristas no veículo.</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Desembarca os motoristas do veículo.</source>
        <translation>Desembarca os motoristas do veículo.</translation>
    </message>
</context>
<context>
    <name>dlgLayout</name>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasYmr</name>
    <message>
        <source>Layout de Áreas Ymr</source>
        <translation>Layout de Áreas Ymr</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas Ymr:</source>
        <translation>Lista de layouts de Áreas Ymr:</translation>
    </message>
    <message>
        <source>Adicionar Área Ymr</source>
        <translation>Adicionar Área Ymr</translation>
    </message>
    <message>
        <source>Copiar áreas Ymr do grupo</source>
        <translation>Copiar áreas Ymr do grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas Ymr Selecionadas</source>
        <translation>Excluir Áreas Ymr Selecionadas</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Layout de Pontos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Adicionar Ponto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar pontos do grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Excluir Pontos Selecionados</translation>
    </message>
</context>
<context>
    <name>dlgLog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Data inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Data final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Veículo:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr:</source>
        <translation>Ação embarcada Ymr:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Texto [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Data [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obrigatório</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulação:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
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
        <source>&amp;Remover</source>
        <translation>&amp;Remover</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Cadastro Motorista</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Dados motorista</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Data contratação:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento Brasileiro</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo Documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licença para Dirigir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Número Doc.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Documento Argentino</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Número Doc. </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Motorista genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Filial:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Carregar Imagem</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Chaveiro:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmação Senha:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inativação de Motorista</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inativar Motorista</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar senha</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaYmr</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas Ymr:</source>
        <translation>Lista de ações embarcadas Ymr:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Relatório Layout Grupo de Pontos Atual</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nome layout:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nome do Ponto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nome do Grupo</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Relatório de Imagens</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Data início:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Coloque a data inicial desejada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Data fim:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Coloque a data final desejada</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Clique para efetuar a busca</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Clique para selecionar posições com imagens</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Com imagens</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Clique para selecionar posições sem imagens</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sem imagens</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Clique para selecionar a câmera 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Clique para selecionar a câmera 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Clique para selecionar a câmera 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Clique para selecionar a câmera 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Clique para selecionar todas as câmeras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de Arquivos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores ativados</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Relatório de Motoristas Embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Motoristas embarcados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignição:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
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
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Frota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Veículos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation>Veículos selecionados:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Upload Sequência de Pontos</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Somente upload dos pontos.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Layout de Pontos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Placa veículo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Setar senha de coação</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Senha de coação:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>Senha não pode ser zero!</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreKx71</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Livre</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroKx71</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Upload de sequência de macro</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Dados do veí­culo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>Em operação</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Hodômetro:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Equip. Modelo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Motorista:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Não logado</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horímetro:</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperatura 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperatura 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperatura 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Temperatura Digital 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Temperatura Digital 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Temperatura Digital 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Umidade Digital 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Umidade Digital 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Umidade Digital 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de Pânico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Teste Pânico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation>CAM1</translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation>CAM2</translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation>CAM3</translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation>CAM4</translation>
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
        <source>Dados  da posição</source>
        <translation>Dados  da posição</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>UF:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Município:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Rua:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Ponto de referência próximo:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimídia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Segurança de Atuação</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Senha offline</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contra-senha</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contra-senha:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contra-senha</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar senha</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Dados da posição</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. Ref:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operação solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desativar Modo Seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operação Solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Atuar na Saída</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contra Senha</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contra-Senha</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarme mantendo perfil de seguraça</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarme limpando perfil de segurança</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remover seg de todas Entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remover seg de todas Saídas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desativa análise de ação Embarcada</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Gerar Contra Senha</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Motorista Padrão</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar Motorista Padrão</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Senha: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Senha Offline</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar Senha</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Dados da Posição</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Minicípio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Desligar Alarme</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Mantendo Macro Atual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando Sequenciamento.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar segurança das Entradas</translation>
    </message>
    <message>
        <source>1-</source>
        <translation>1-</translation>
    </message>
    <message>
        <source>2-</source>
        <translation>2-</translation>
    </message>
    <message>
        <source>3-</source>
        <translation>3-</translation>
    </message>
    <message>
        <source>4-</source>
        <translation>4-</translation>
    </message>
    <message>
        <source>5-</source>
        <translation>5-</translation>
    </message>
    <message>
        <source>6-</source>
        <translation>6-</translation>
    </message>
    <message>
        <source>7-</source>
        <translation>7-</translation>
    </message>
    <message>
        <source>8-</source>
        <translation>8-</translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation>Liberação de Segurança Solicitada/Liberada </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto livre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configurações do Módulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>frmAreaYmr</name>
    <message>
        <source>Nova area Ymr</source>
        <translation>Nova area Ymr</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Latitude inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Longitude inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>Nome não pode ser nulo!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulário de busca</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>é necessário digitar um texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>é necessário selecionar um layout de grupo de pontos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>é necessário selecionar um item da lista!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Cadastro de Ação Embarcada</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Lista de Ações Embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tempo de ativação(s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Ação%1</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alerta não selecionado</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>é necessário que um alerta seja selecionado!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Ação não selecionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>é necessário que uma ação seja selecionada!</translation>
    </message>
    <message>
        <source>O nome ou um dos textos da ação passa de %1 caracteres e não pode ser salvo!</source>
        <translation>O nome ou um dos textos da ação passa de %1 caracteres e não pode ser salvo!</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Veículo deve ser selecionado para a embarcação</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>é necessario selecionar uma ação!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Ação Embarcada &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a Ação Embarcada &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr </source>
        <translation>Cadastro de Ações Embarcadas - Ymr </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Erro na recepção dos nomes dos grupos!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analisa se está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analisa se entrou</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analisa se saiu</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analisa se entrou em qualquer ponto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analisa se saiu de qualquer ponto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analisa se está em qualquer ponto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envio GPRS ou satelital</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>é neccessário digitar um nome para a ação!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>O valor de ignição ligada GPRS deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>O valor de ignição desligada GPRS deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>O valor de ignição ligada satelital deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>O valor de ignição desligada satelital deve ser maior ou igual a </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> segundos!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Tem certeza que deseja alterar esta ação embarcada?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Texto guardado que este editor não lê: será mantido como está.</source>
        <translation>Texto guardado que este editor não lê: será mantido como está.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr</source>
        <translation>Cadastro de Ações Embarcadas - Ymr</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>é necessario selecionar uma ação embarcada!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a ação embarcada &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a ação embarcada &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Cadastro de Áreas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Selecionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Exibir no mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remover do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a Área &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas?
%2</source>
        <translation>Tem certeza que deseja excluir estas %1 Áreas?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAreaYmr</name>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione uma área Ymr para editar!</source>
        <translation>Selecione uma área Ymr para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área Ymr para editar!</source>
        <translation>Selecione somente uma área Ymr para editar!</translation>
    </message>
    <message>
        <source>Exibir Área Ymr</source>
        <translation>Exibir Área Ymr</translation>
    </message>
    <message>
        <source>Uma Área Ymr deve ser selecionada!</source>
        <translation>Uma Área Ymr deve ser selecionada!</translation>
    </message>
    <message>
        <source>Remover área Ymr</source>
        <translation>Remover área Ymr</translation>
    </message>
    <message>
        <source>Uma área Ymr deve ser selecionada!</source>
        <translation>Uma área Ymr deve ser selecionada!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área Ymr &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a Área Ymr &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas Ymr?
%2</source>
        <translation>Tem certeza que deseja excluir estas %1 Áreas Ymr?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de Ausência</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>Tipo de Ausência deve ser informado!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>Data final menor que data inicial!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Data fora do intervalo de busca!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Cadastro de Alertas</translation>
    </message>
</context>
<context>
    <name>frmCadEventoAbstract</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Lista de alertas:</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Veí­culos sem o alerta:</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Existe item sem valor preenchido.</source>
        <translation>Existe item sem valor preenchido.</translation>
    </message>
    <message>
        <source>Existe item sem macro selecionada.</source>
        <translation>Existe item sem macro selecionada.</translation>
    </message>
    <message>
        <source>Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:</source>
        <translation>Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:</translation>
    </message>
    <message>
        <source>Deseja salvar mesmo assim?</source>
        <translation>Deseja salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Selecione ao menos um veí­culo.</source>
        <translation>Selecione ao menos um veí­culo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Selecione um alerta.</translation>
    </message>
    <message>
        <source>Adicionar veí­culo a alerta</source>
        <translation>Adicionar veí­culo a alerta</translation>
    </message>
    <message>
        <source>Veí­culo não tem a configuração mí­nima</source>
        <translation>Veí­culo não tem a configuração mí­nima</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o alerta &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o alerta &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadEventoDlv</name>
    <message>
        <source>Cadastro de Alertas Dlv/Fenn-300</source>
        <translation>Cadastro de Alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Veículos com o alerta:</translation>
    </message>
    <message>
        <source>Limite de 3 alertas atingido.</source>
        <translation>Limite de 3 alertas atingido.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a 3.</source>
        <translation>Quantidade de alertas superior a 3.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoHorvalinta</name>
    <message>
        <source>Cadastro de Alertas Horvalinta</source>
        <translation>Cadastro de Alertas Horvalinta</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMelqurdaLight</name>
    <message>
        <source>Cadastro de Alertas Melqurda Light</source>
        <translation>Cadastro de Alertas Melqurda Light</translation>
    </message>
</context>
<context>
    <name>frmCadEventoQb900</name>
    <message>
        <source>Cadastro de Alertas - Ymr</source>
        <translation>Cadastro de Alertas - Ymr</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVorlakCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Vorlak Caminhoneiro</source>
        <translation>Cadastro de Alertas Vorlak Caminhoneiro</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVuzer</name>
    <message>
        <source>Cadastro de Alertas Vuzer</source>
        <translation>Cadastro de Alertas Vuzer</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nome da Tabela de Feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Data (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabela de Feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nova Tabela de Feriados</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Coluna Feriado Inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.<byte value="xd"/>
Os caracteres excedentes serão excluí­dos.</source>
        <translation>A Coluna Feriado não pode conter mais que 50 caracteres.<byte value="xd"/>
Os caracteres excedentes serão excluí­dos.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nome Inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>O Nome da Tabela de Feriados deve ser preenchido.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descrição Inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos os Feriados devem ter uma descrição.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Data Inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases Personalizadas</translation>
    </message>
    <message>
        <source>Lista de Frases:</source>
        <translation>Lista de Frases:</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Ativas</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inativas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Cadastro de Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo não selecionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>Grupo deve ser informado para edição!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>Grupo deve ser informado para Exclusão!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Cadastro de grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de Grupos de pontos embarcados:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Pontos fora do grupo:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Pontos no grupo:</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Insira ao menos um ponto no grupo!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Número máximo de pontos de referência: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Remova alguns pontos.</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de pontos</translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation>&amp;Alvo</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de pontos</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>Deve ser selecionado um grupo de pontos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de pontos &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o Grupo de pontos &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasYMR</name>
    <message>
        <source>*novaAreaYmr</source>
        <translation>*novaAreaYmr</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas Ymr inválido!</source>
        <translation>Nome para grupo de áreas Ymr inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área Ymr no grupo!</source>
        <translation>Insira ao menos uma área Ymr no grupo!</translation>
    </message>
    <message>
        <source>Número máximo de áreas Ymr:</source>
        <translation>Número máximo de áreas Ymr:</translation>
    </message>
    <message>
        <source>Remova algumas áreas Ymr.</source>
        <translation>Remova algumas áreas Ymr.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Veí­culo deve ser selecionado para a embarcação</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas Ymr!</source>
        <translation>É necessario selecionar um grupo de áreas Ymr!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas Ymr do grupo</source>
        <translation>Tem certeza que deseja embarcar as áreas Ymr do grupo</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>Veí­culo deve ser selecionado para a desembarcação</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas Ymr do veículo</source>
        <translation>Tem certeza que deseja desembarcar as áreas Ymr do veículo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de áreas Ymr &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o Grupo de áreas Ymr &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Cadastro de Grupo de Comandos</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Lista de Grupo de comandos:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Executar o iní­cio de operação</source>
        <translation>Executar o iní­cio de operação</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuração:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>é necessario selecionar um grupo de comandos!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado!</source>
        <translation>Veí­culo deve ser selecionado!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de comandos &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o grupo de comandos &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Cadastro de Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>Cliente deve ser informado!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>Campo não pode ser em branco!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>Nome do Grupo de Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Excluir Grupo de Motorista</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Tem certeza que deseja excluir o grupo de motorista?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tabelas de Feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabela de Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Excluí­da&quot; com Sucesso!</source>
        <translation>Tabela de Feriados &quot;Excluí­da&quot; com Sucesso!</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Salva&quot; com Sucesso!</source>
        <translation>Tabela de Feriados &quot;Salva&quot; com Sucesso!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoMembros</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 membro(s) do grupo não constam da lista e serão retirados do grupo ao salvar. Deseja salvar assim mesmo?</source>
        <translation>%1 membro(s) do grupo não constam da lista e serão retirados do grupo ao salvar. Deseja salvar assim mesmo?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Regra Ativa</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acesso Negado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>A regra &apos;Padrão&apos; não pode ser removida.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>Não é permitido excluir uma regra ativa!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation>Deseja realmente excluir a regra: &apos;</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remover regra</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Alterar regra</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation>Deseja alterar Regra Ativa para a regra: &apos;</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Cadastro de Grupo de Veículos.</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Veículos vinculado: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Veículos disponíveis: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Cadastro de Grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Digite o nome do grupo:</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Favor digitar um nome para o grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Favor digitar um nome sem caracteres especiais</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>Esta acima do limite de 255 letras,tente novamente.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Favor digitar um nome.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Tem certeza que deseja excluir esse grupo?</translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>
            <numerusform>Tem certeza que deseja adicionar %1 veículos?</numerusform>
            <numerusform>Tem certeza que deseja adicionar %1 veículos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>
            <numerusform>Tem certeza que deseja remover %1 veículos?</numerusform>
            <numerusform>Tem certeza que deseja remover %1 veículos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Cadastro de Justificativas</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Dados Justificativa</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificativa</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>Nome da justificativa não pode ser vazio</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Nome da justificativa já utilizado</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Cadastro de Justificativas</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de Justificativas:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaQb900</name>
    <message>
        <source>Recurso disponível para
classes Melqurda.</source>
        <translation>Recurso disponível para
classes Melqurda.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - Ymr</source>
        <translation>Cadastro de Layouts de Ações Embarcadas - Ymr</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</source>
        <translation>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <source>O nome do layout não pode ser vazio!</source>
        <translation>O nome do layout não pode ser vazio!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja alterar o layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>O layout deve conter pelo menos uma ação embarcada!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>Você deve selecionar um veí­culo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Tem certeza que deseja remover esta ação embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Cadastro de Layout AVL</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de Layouts AVL:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>Tem certeza que deseja desembarcar o layout do veículo</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Desembarcar layout AVL</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Cadastro de Layout de Macro Zolb</source>
        <translation>Cadastro de Layout de Macro Zolb</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro Zolb:</source>
        <translation>Lista de Layouts de Macro Zolb:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viagem</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fim de viagem</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernoite</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viagem</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro com nome repetido: </translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroKx71</name>
    <message>
        <source>Cadastro de Layout de Macro Kx71</source>
        <translation>Cadastro de Layout de Macro Kx71</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda.</source>
        <translation>Recurso disponível para classes Melqurda.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Deseja %1 o layout </source>
        <translation>Deseja %1 o layout </translation>
    </message>
    <message>
        <source>DESBLOQUEAR</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>BLOQUEAR</source>
        <translation>BLOQUEAR</translation>
    </message>
    <message>
        <source>Esta ação %3 qualquer alteração no layout</source>
        <translation>Esta ação %3 qualquer alteração no layout</translation>
    </message>
    <message>
        <source>PERMITIRÁ</source>
        <translation>PERMITIRÁ</translation>
    </message>
    <message>
        <source>IMPEDIRÁ</source>
        <translation>IMPEDIRÁ</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>É preciso alterar o layout para embarcar neste veículo novamente!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para Embarque de Layout de Macros é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>Deseja mesmo excluir este a macro associado ao botão </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>Não foi possível limpar a macro associada ao botão </translation>
    </message>
    <message>
        <source>Macro Kx71</source>
        <translation>Macro Kx71</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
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
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>Não é possível alterar uma macro que esta sendo usada como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Digite o nome da função. (Até três caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Escolha uma macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Nome da função existente.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Tem certeza que deseja remover a raiz selecionada?</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atalho inválido. Escolha entre 0 e 255.</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atalho existente neste layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja cancelar o layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>INICIO DE VIAGEM</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>FIM DE VIAGEM</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>REINICIO DE VIAGEM</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>PERNOITE</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACIDENTE NA VIA</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACIDENTE COM VEICULOS</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRMAR PEDIDO DE COMUNICACAO</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACEITAR MENSAGEM</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>REJEITAR MENSAGEM</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Cadastro de Layout de Teclados</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de Layouts de Teclado:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensagens:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Defeito:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Pré-configurada:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Cadastro de Logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de veículos não permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de veículos permitidos:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>Deve ser selecionado um login!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o login &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o login &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>(senha atual)</source>
        <translation>(senha atual)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Senha inválida!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroKx71</name>
    <message>
        <source>Lista de macros Kx71:</source>
        <translation>Lista de macros Kx71:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Cadastro de Macro Kx71</source>
        <translation>Cadastro de Macro Kx71</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Excluir macro</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a macro &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a macro &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>O motorista </source>
        <translation>O motorista </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> possui a senha </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Motorista Genérico</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Motorista não selecionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>Motorista deve ser informado para edição!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>Motorista deve ser informado para duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Excluir Motorista</source>
        <translation>Excluir Motorista</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar Senha do motorista</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o cadastro do motorista &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o cadastro do motorista &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Cadastro de Pontos de Referência</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Selecionar todos</translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation>E&amp;xibir no mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remover do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de pontos de referência:</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Selecione um ponto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Selecione somente um ponto para editar!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o ponto &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o ponto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estes %1 pontos?
%2</source>
        <translation>Tem certeza que deseja excluir estes %1 pontos?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Coordenada inválida no marcador &quot;%1&quot;: %2, %3</source>
        <translation>Coordenada inválida no marcador &quot;%1&quot;: %2, %3</translation>
    </message>
    <message>
        <source>Rotas não enviadas ao servidor:</source>
        <translation>Rotas não enviadas ao servidor:</translation>
    </message>
    <message>
        <source>As demais rotas foram enviadas ao servidor.</source>
        <translation>As demais rotas foram enviadas ao servidor.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Informações enviadas ao servidor!</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Cadastro de Rotas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Exi&amp;bir no mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remover rotas do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar e plotar...</translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation>&amp;Importar várias...</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rotas:</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Raio: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Erro na importação</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>Arquivos KML (*.kml);;Todos os Arquivos (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Erro ao ler arquivo: %1</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Erro ao ler arquivo KML: %1</translation>
    </message>
    <message>
        <source>A rota %1 possui %2 pontos; o máximo é %3.</source>
        <translation>A rota %1 possui %2 pontos; o máximo é %3.</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Falha ao converter a coordenada: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>Arquivo KML inválido!</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Rota sem nenhuma coordenada.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>Rota importada com sucesso!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Raio das rotas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Raio das rotas</translation>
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
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Rota %1 sem nenhuma coordenada.</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instruções para criar um arquivo KML no Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Acesse o Google My Maps em</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Logue na sua conta Google, ou crie uma caso não tenha.</translation>
    </message>
    <message>
        <source>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</source>
        <translation>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Adicione a(s) rota(s) desejada(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</source>
        <translation>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</translation>
    </message>
    <message>
        <source>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</source>
        <translation>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</translation>
    </message>
    <message>
        <source>Clique em &apos;Download&apos;.</source>
        <translation>Clique em &apos;Download&apos;.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Salve o arquivo KML no seu computador.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no QANDU.</source>
        <translation>Seu arquivo KML agora está pronto para ser importado no QANDU.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</source>
        <translation>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Criar arquivo KML</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo.</source>
        <translation>Nenhuma rota encontrada no arquivo.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas. Para enviar todas as rotas do arquivo ao servidor, use &quot;Importar várias...&quot;.</source>
        <translation>O arquivo tem mais %1 rota(s), que não foram plotadas. Para enviar todas as rotas do arquivo ao servidor, use &quot;Importar várias...&quot;.</translation>
    </message>
    <message>
        <source>Nome inválido! A rota da linha %1 do arquivo não tem nome; nenhuma rota foi enviada.</source>
        <translation>Nome inválido! A rota da linha %1 do arquivo não tem nome; nenhuma rota foi enviada.</translation>
    </message>
    <message>
        <source>O arquivo tem mais de uma rota com o nome &quot;%1&quot; (linhas %2 e %3); nenhuma rota foi enviada.</source>
        <translation>O arquivo tem mais de uma rota com o nome &quot;%1&quot; (linhas %2 e %3); nenhuma rota foi enviada.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas.</source>
        <translation>O arquivo tem mais %1 rota(s), que não foram plotadas.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a rota &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a rota &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>O nome da Rota contém caracteres não aceitos: %1</translation>
    </message>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Cadastro de Rota Embarcável</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;tro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Abrir &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embarcar/&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Edição de Rota</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>&amp;Nome da rota:</translation>
    </message>
    <message>
        <source>&amp;Tolerância (m):</source>
        <translation>&amp;Tolerância (m):</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Ação:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audivel</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Report de Violação</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>ROTA</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reacao</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Rota Embarcável</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>Confirma os dados?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>Informe o nome da Rota!</translation>
    </message>
    <message>
        <source>O nome da Rota deve ter no máximo %1 caracteres!</source>
        <translation>O nome da Rota deve ter no máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>Informe a Tolerância!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>Nome %1 já utilizado!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>Deseja realmente excluir a rota (%1) selecionada?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>Exclusão efetuada com sucesso!</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>Comando para embarque de rota enviado com sucesso!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>Comando para desembarque de rota enviado com sucesso!!</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>Selecione uma Rota!</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>Aguardando o serviço de rotas...</source>
        <translation>Aguardando o serviço de rotas...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>O serviço de rotas não respondeu a tempo!</source>
        <translation>O serviço de rotas não respondeu a tempo!</translation>
    </message>
    <message>
        <source>Endereço do serviço de rotas inválido: %1</source>
        <translation>Endereço do serviço de rotas inválido: %1</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Mapa Rotas</source>
        <translation>Mapa Rotas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>Nenhum trajeto foi associado!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Rotas Embarcadas</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>Erro(%1), ao associar o Mapa!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>Erro ao associar Mapa! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroKx71</name>
    <message>
        <source>sequência de macro</source>
        <translation>sequência de macro</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Sequência de macro enviada com sucesso!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sem Descrição)</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Sequência de macro embarcada com sucesso!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Sequência de macro desembarcada com sucesso!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Selecione uma sequência de macro.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>Deve ser selecionado um sequenciamento!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Sequência de macro &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir a Sequência de macro &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Sequência de pontos de referência embarcado com sucesso!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>O arquivo selecionado é vazio!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>O arquivo selecionado excede o tamanho máximo de </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source> NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </source>
        <translation> NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Descanso do dia anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tempo máximo de dirigibilidade diária</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas para descanso</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Tempo máximo de dirigibilidade &amp;contínua</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas na semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tempo para &amp;identificação de troca de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tempo de parada para &amp;almoço</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas Trabalhadas na Semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas Dirigidas na Semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Desconsiderar refeição para jornadas curtas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Limite da jornada total para desconsiderar refeição</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar Troca de Turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Limite de tempo para considerar Troca de Turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Hora Extra Permitida (somente tablet)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Contabilizar tempo de espera na jornada</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>O campo Nome não pode ser vazio.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>Limite de Troca de Turno deve ser maior que 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</translation>
    </message>
    <message>
        <source>A regra com nome </source>
        <translation>A regra com nome </translation>
    </message>
    <message>
        <source> já existe!</source>
        <translation> já existe!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoWrp8</name>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de Layouts de Teclado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclado Wrp8</source>
        <translation>Cadastro de Layout de Teclado Wrp8</translation>
    </message>
    <message>
        <source>Layout Wrp8</source>
        <translation>Layout Wrp8</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*Novo</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>O layout esta embarcado nos seguintes veiculos:
</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
A alteração será válida apenas para novos embarques
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Tem certeza que deseja salvar o layout?</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>Não e possivel salvar um layout vazio!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Tem certeza que deseja embarcar o layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>no veiculo</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;Nao</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>Voce deve selecionar um layout e um veiculo para embarcar!</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>Voce deve selecionar um veiculo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veiculo </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroKx71</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de macros Kx71:</source>
        <translation>Lista de macros Kx71:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tempo de Direção - Configuração de Macros</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Tipo salvo com sucesso!</translation>
    </message>
</context>
<context>
    <name>frmCadastroLayout</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Tem certeza que deseja embarcar o layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancelar Comando</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancelar comando</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Data de Envio</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>Tempo de atualização do Google Earth deve ser no mínimo 1 min</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>Porta inválida!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>Número da porta padrão para Google Earth deve ser informada!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>Host do proxy é obrigatório!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>Porta do proxy inválida!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Necessário Preencher Campos Obrigatórios.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválido.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Já existe um perfil com o mesmo nome.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? 
Todos os possí­veis logins vinculados serão removidos deste Perfil.</source>
        <translation>Tem certeza que deseja excluir este Perfil? 
Todos os possí­veis logins vinculados serão removidos deste Perfil.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>&amp;Notificações Vorlak</translation>
    </message>
    <message>
        <source>&amp;Notificações Corvessa</source>
        <translation>&amp;Notificações Corvessa</translation>
    </message>
    <message>
        <source>&amp;Notificações Brakenvale</source>
        <translation>&amp;Notificações Brakenvale</translation>
    </message>
    <message>
        <source>Ferromade - </source>
        <translation>Ferromade - </translation>
    </message>
    <message>
        <source>Rimbalore - </source>
        <translation>Rimbalore - </translation>
    </message>
    <message>
        <source>Brakenvale by Ferromade - </source>
        <translation>Brakenvale by Ferromade - </translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>Nenhum fuso horário foi selecionado.</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de host, com a porta opcional (exemplo: 10.1.2.3:8080).</source>
        <translation>Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de host, com a porta opcional (exemplo: 10.1.2.3:8080).</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasYmr</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RISCO</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Erro na recepção dos nomes dos grupos de áreas!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoNomes</name>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PONTO PARADA NO CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PONTO DE CHECAGEM</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Erro na recepção dos nomes dos grupos!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícone veículo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Selecione o(s) veículo(s):</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Alterar ícone</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Selecione o ícone:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>é necessário selecionar um ícone!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>é necessário selecionar um ou mais veículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>ícone(s) alterado(s) com sucesso!</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Vermelho</translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Relatórios Agendados</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nome Agendamento:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Grupo de Motoristas (Telemetria):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Relatórios – Tempo de Direção (Horas Trabalhadas)</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analítico por Evento</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Gerar Arquivo por Motorista</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detalhado Semanal</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Processamento do Relatório</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Dia do Processamento:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de Processamento do Relatório</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Dia Inicial do período:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Dia Final do período:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Gerar Com Ajustes</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrização</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabela de Feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada de Trabalho Semanal:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de Horas</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Relatório de Jornada</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Relatório Analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Colunas opcionais do relatório</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera Total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora Noturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabalhadas na semana</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso Dia Anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Feriados e DSR Noturna</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora Noturna Reduzida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas Dirigidas Semanal</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Troca de Turno</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra Diurna</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Refeição não apontada</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso Semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Descanso</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra Noturna</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Relatório Consolidado</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Informações Opcionais</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Assinatura Obrigatória</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF Motorista</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razão Social</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Agendamento Mensal Tempo de Direção - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Novo Agendamento</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Não considerar feriados</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Selecione um cliente válido.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nome Agendamento</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>O Nome do Agendamento deve ser preenchido.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Selecione um Cliente.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de Motoristas (telemetria)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Selecione um grupo de Motoristas.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Selecione ao menos um tipo de Relatório.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Dia Inicial do Período</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Selecione o Dia Inicial do Perí­odo.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Dia Final do Perí­odo</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Selecione o Dia Final do Perí­odo.</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Selecione o Dia do Processamento do Relatório.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de Trabalho Semanal</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</translation>
    </message>
    <message>
        <source>Analítico CSV</source>
        <translation>Analítico CSV</translation>
    </message>
    <message>
        <source>Analítico PDF</source>
        <translation>Analítico PDF</translation>
    </message>
    <message>
        <source>Consolidado CSV</source>
        <translation>Consolidado CSV</translation>
    </message>
    <message>
        <source>Consolidado PDF</source>
        <translation>Consolidado PDF</translation>
    </message>
    <message>
        <source>Relatório por evento CSV</source>
        <translation>Relatório por evento CSV</translation>
    </message>
    <message>
        <source>Relatório por evento PDF</source>
        <translation>Relatório por evento PDF</translation>
    </message>
    <message>
        <source>Detalhado CSV</source>
        <translation>Detalhado CSV</translation>
    </message>
    <message>
        <source>Detalhado PDF</source>
        <translation>Detalhado PDF</translation>
    </message>
    <message>
        <source>Analítico de jornada CSV</source>
        <translation>Analítico de jornada CSV</translation>
    </message>
    <message>
        <source>Analítico de jornada PDF</source>
        <translation>Analítico de jornada PDF</translation>
    </message>
    <message>
        <source>Consolidado de jornada CSV</source>
        <translation>Consolidado de jornada CSV</translation>
    </message>
    <message>
        <source>Consolidado de jornada PDF</source>
        <translation>Consolidado de jornada PDF</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Nome do Agendamento duplicado</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>O Nome do Agendamento já existe!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Relatório duplicado</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 anos</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 anos</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 anos</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>mais de 5 anos</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionário</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de carteira</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Data de admissão</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de motorista</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>Selecione um motorista para adicionar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Selecione pelo menos um motorista e um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</source>
        <translation>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>Selecione pelo menos um veí­culo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) do veí­culo placa %1?</source>
        <translation>Tem certeza que deseja desembarcar todos o(s) motorista(s) do veí­culo placa %1?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Motoristas</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Filtros de Motoristas</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Carteira:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Filial:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tempo de Contratação:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tempo de Contratação:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de Motorista:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro Placa</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embarcar (Adicionando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embarcar (Substituindo)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Desembarcar (Motorista Sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Desembarcar (Todos)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 anos</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 anos</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 anos</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>mais de 5 anos</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Funcionario</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de carteira</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Data de admissão</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de motorista</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Relatorio</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Comando enviado com sucesso.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veí­culo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Falha no embarque para o(s) veí­culo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Selecione pelo menos um motorista e um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</translation>
    </message>
    <message>
        <source>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</source>
        <translation>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para desembarcar!</source>
        <translation>Selecione pelo menos um motorista e um veí­culo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>Selecione pelo menos um veí­culo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Embarque/Desembarque de Rota</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerância(mts) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reação:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audivel</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Report de Violação</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Placa:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Frota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos Fenn5127 e Hy730</source>
        <translation>O embarque da rota é compatível somente com equipamentos Fenn5127 e Hy730</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioKx71</name>
    <message>
        <source>Macro de resposta:</source>
        <translation>Macro de resposta:</translation>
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
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Enviar formulário Kx71 - </source>
        <translation>Enviar formulário Kx71 - </translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>O campo decimal é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>O campo numérico é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>O campo texto é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>O campo de seleção é obrigatório, por favor, escolha um deles.</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioZolb</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Em branco  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Data Início</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Data Fim</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Não foi possível carregar os motoristas e os tipos de evento. Tente novamente.</source>
        <translation>Não foi possível carregar os motoristas e os tipos de evento. Tente novamente.</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Data inicial maior que final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>Intervalo deve ter no máximo 31 dias!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Data inicial maior que final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>Intervalo deve ter no máximo 31 dias!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasYmr</name>
    <message>
        <source>Por favor, selecione pelo menos uma área Ymr antes de salvar!</source>
        <translation>Por favor, selecione pelo menos uma área Ymr antes de salvar!</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr</source>
        <translation>Lista de áreas Ymr</translation>
    </message>
    <message>
        <source>A área ymr %1 já foi encontrada na lista %2!
 Você deseja manter a área ymr no grupo ou mover para um novo grupo?</source>
        <translation>A área ymr %1 já foi encontrada na lista %2!
 Você deseja manter a área ymr no grupo ou mover para um novo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas Ymr &quot;%1&quot;no veí­culo %2?</source>
        <translation>Tem certeza que deseja embarcar o layout de grupos de áreas Ymr &quot;%1&quot;no veí­culo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</source>
        <translation>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas Ymr do veí­culo %1?</source>
        <translation>Tem certeza que deseja desembarcar o layout de grupos de áreas Ymr do veí­culo %1?</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas Ymr!</source>
        <translation>Erro na recepção dos nomes dos grupos de áreas Ymr!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualWrp8</name>
    <message>
        <source>Layout Atual Wrp8 </source>
        <translation>Layout Atual Wrp8 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>LayOut: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Texto da Macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir Formulário</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Item não selecionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>é necessário selecionar um item da lista!</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
    </message>
</context>
<context>
    <name>frmLayoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation>Tem certeza que deseja excluir o seguinte layout? 
</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>Você deve selecionar um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>Você deve selecionar um veí­culo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Erro na recepção dos nomes dos grupos!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Por favor, selecione pelo menos um ponto antes de salvar!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de pontos</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</source>
        <translation>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausência</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Data Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> até </source>
        <translation> até </translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar Ausência</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Excluir Ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Favor selecione uma ausência</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Pesquisar endereço</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver no mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Erro na consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>Os campos UF e Cidade são obrigatórios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Log de associação de veículos</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Log de associação de Grupos de veículos</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada Ymr</source>
        <translation>Log de erro ao embarcar ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log de tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log de configuração de restrição de condição e ação de alerta e ação embarcada</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>A data inicial deverá ser inferior a data final!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Não carregar ocorrências</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuração</translation>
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
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro Zolb</source>
        <translation>Cadastro de Macro Zolb</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>O tamanho máximo da macro deve ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro está com </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>A macro não pode ficar em branco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de linhas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>A linha </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede o número de colunas. Máximo de: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado na linha </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Faltando caracter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
</context>
<context>
    <name>frmMacroKx71</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Texto [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Data [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;ecagem [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Seleção [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Senh&amp;a [s]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;brigatório</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Utilizar como macro de logout</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulação:</translation>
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
        <source>Cadastro de Macro Kx71</source>
        <translation>Cadastro de Macro Kx71</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Tem certeza que deseja transformar esta macro em uma macro de logout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> campos excedido!</translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado na linha </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Faltando caracter &apos;]&apos; </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Campo checagem mal formado na linha </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Campo seleção mal formado na linha </translation>
    </message>
    <message>
        <source>Campo decimal deve ter ví­rgula.</source>
        <translation>Campo decimal deve ter ví­rgula.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal inválido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</source>
        <translation>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem tí­tulo!</source>
        <translation>A macro não pode ficar sem tí­tulo!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>O tamanho máximo da macro deve ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro está com </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>A macro não pode ficar em branco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de linhas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>A linha </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede o número de colunas. Máximo de: </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:</source>
        <translation>Número máximo de linhas igual a:</translation>
    </message>
    <message>
        <source>.
Agora a macro está com </source>
        <translation>.
Agora a macro está com </translation>
    </message>
    <message>
        <source> linhas</source>
        <translation> linhas</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ferromade</source>
        <translation>Ferromade</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alertas</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Janela para cadastro de alertas</translation>
    </message>
    <message>
        <source>&amp;Alertas YMR</source>
        <translation>&amp;Alertas YMR</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YMR</source>
        <translation>Janela para cadastro de alertas YMR</translation>
    </message>
    <message>
        <source>&amp;Alertas DLV/FENN-300</source>
        <translation>&amp;Alertas DLV/FENN-300</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas DLV/FENN-300</source>
        <translation>Janela para cadastro de alertas DLV/FENN-300</translation>
    </message>
    <message>
        <source>&amp;Alertas Vuzer</source>
        <translation>&amp;Alertas Vuzer</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vuzer</source>
        <translation>Janela para cadastro de alertas Vuzer</translation>
    </message>
    <message>
        <source>&amp;Alertas Horvalinta</source>
        <translation>&amp;Alertas Horvalinta</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Horvalinta</source>
        <translation>Janela para cadastro de alertas Horvalinta</translation>
    </message>
    <message>
        <source>&amp;Alertas Melqurda Light</source>
        <translation>&amp;Alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Melqurda Light</source>
        <translation>Janela para cadastro de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>&amp;Alertas Vorlak Caminhoneiro</source>
        <translation>&amp;Alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vorlak Caminhoneiro</source>
        <translation>Janela para cadastro de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado KX61</source>
        <translation>&amp;Layout de Teclado KX61</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Janela para cadastro de layout de teclado</translation>
    </message>
    <message>
        <source>&amp;Layout Macro ZOLB</source>
        <translation>&amp;Layout Macro ZOLB</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros ZOLB</source>
        <translation>Janela para cadastro layout de macros ZOLB</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>&amp;Layout AVL</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Janela para cadastro layout AVL</translation>
    </message>
    <message>
        <source>&amp;Macros KX71</source>
        <translation>&amp;Macros KX71</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros KX71</source>
        <translation>Janela para cadastro de macros KX71</translation>
    </message>
    <message>
        <source>&amp;Layout Macro KX71</source>
        <translation>&amp;Layout Macro KX71</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro KX71</source>
        <translation>Janela para cadastro layout macro KX71</translation>
    </message>
    <message>
        <source>&amp;Layout Macro WRP8</source>
        <translation>&amp;Layout Macro WRP8</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado GV4</source>
        <translation>Janela para cadastro de Layout Teclado GV4</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro KX71/VorMDT</source>
        <translation>&amp;Sequência de macro KX71/VorMDT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro KX71</source>
        <translation>Janela para upload de sequência de macro KX71</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Ação Embarcada</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Janela para cadastro de ações embarcadas</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada YMR</source>
        <translation>&amp;Ação Embarcada YMR</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada KX71</source>
        <translation>Janela para cadastro ação embarcada KX71</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada YMR</source>
        <translation>&amp;Layout de Ação Embarcada YMR</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada KX71</source>
        <translation>Janela para cadastro layout de ação embarcada KX71</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas YMR embarcadas</source>
        <translation>&amp;Grupo de áreas YMR embarcadas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas YMR embarcadas</source>
        <translation>Janela para cadastro de grupo de áreas YMR embarcadas</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas YMR</source>
        <translation>&amp;Configuração de Grupo de áreas YMR</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas YMR</source>
        <translation>Janela para configuração de grupos de áreas YMR</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas YMR</source>
        <translation>&amp;Layout de Áreas YMR</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas YMR</source>
        <translation>Janela para layout de áreas YMR</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload pontos de referência</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Janela para upload de pontos de referência</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;Grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Janela para cadastro de grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>&amp;Configuração de Grupo de Pontos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Janela para configuração de grupos de pontos</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>&amp;Layout de Pontos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Janela para layout de pontos</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Desenhar Área Online</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Rotograma Falado</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>&amp;Rota Embarcável</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases Personalizadas</translation>
    </message>
    <message>
        <source>&amp;Logins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Janela para cadastro de logins</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Grupos de Veículos</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Janela para cadastro de grupos de veiculos</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>&amp;Grupo de comandos</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Janela para cadastro de grupos de comandos</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>&amp;Alterar senha</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Janela para alterar a senha do usuário logado</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Motorista</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Janela para cadastro de motoristas</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Janela para cadastro grupo de motoristas</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Vínculo Motoristas Grupo</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Janela para associar motoristas a grupo de motoristas</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Embarque de Motoristas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Janela para embarque de motoristas</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vinculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Configuração de Macro</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro KX71</source>
        <translation>Janela para configuração de tempo de direção - macro KX71</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Agendamento Mensal</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Janela para gerenciar os agendamentos do relatorio do tempo de direção</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Cadastro de Feriados</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Relatórios Gerados</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificativas</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Justificativas de Ausencia</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Motoristas x regras</translation>
    </message>
    <message>
        <source>De associação de Grupos de veí­culos</source>
        <translation>De associação de Grupos de veí­culos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veí­culos</source>
        <translation>Janela para log de associação de Grupos de veí­culos</translation>
    </message>
    <message>
        <source>De associação de veí­culos</source>
        <translation>De associação de veí­culos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veí­culos</source>
        <translation>Janela para log de associação de veí­culos</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada YMR</source>
        <translation>De erro ao embarcar ação embarcada YMR</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada YMR</source>
        <translation>Janela para log de erro ao embarcar ação embarcada YMR</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>De tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Janela para log de tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>De configuração de restrição de condição e ação de alerta e ação embarcada</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Efetuar login no sistema</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Sair do sistema</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Janela de mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Janela do mapa</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configurar sistema</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar í­cone veí­culo</source>
        <translation>&amp;Configurar í­cone veí­culo</translation>
    </message>
    <message>
        <source>Configurações do í­cone do veí­culo</source>
        <translation>Configurações do í­cone do veí­culo</translation>
    </message>
    <message>
        <source>&amp;Ver veí­culos no Google Earth</source>
        <translation>&amp;Ver veí­culos no Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veí­culos no Google Earth</source>
        <translation>Visualizar veí­culos no Google Earth</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Sobre o QANDU</source>
        <translation>Sobre o QANDU</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário QANDU</source>
        <translation>Manual do usuário QANDU</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>&amp;Sobre Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Sobre a biblioteca Qt</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de ferramentas Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de ferramentas Exibir</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Resumos</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de ferramentas Resumos</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de ferramentas Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de ferramentas Filtro</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>&amp;Filtro de Colunas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de ferramentas Filtro de Colunas</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Mensagens</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Janela de mensagens</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Colunas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Janela de colunas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Resumo de Alertas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Janela de resumo de alertas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumo de Mensagens</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Janela de resumo de mensagens</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Resumo de Macros</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Janela de resumo de macros</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Mapa do monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Janela do mapa do monitor</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>&amp;Notificações Vorlak</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Função indisponível para Gerenciadoras</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>Mensagens do sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Exibir Colunas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumo de Alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumo de Mensagens</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumo de Macros</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Entrada no sistema</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resumos</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Relatórios</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administração</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando recusado pelo servidor:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando recusado</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falha no comando:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceito pelo servidor:</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexão encerrada pelo servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor não encontrado. Por favor verifique o servidor e a porta.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falha na conexão.</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falha na segunda conexão.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Alerta de atualização de cadastro de clientes:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de remoção de cadastro de clientes</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation>Alerta de remoção de cadastro de veículos</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>Nova Ocorrência</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Atualização de Ocorrência</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconhecido</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Novo Alerta:</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma e fuso horário</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>fuso horário</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Gostaria de reinicializar agora?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Data Envio</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Login iní­cio</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Data iní­cio</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login fim</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Data fim</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Ip local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Ip da conexão</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Data da conexão</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Relatório de login online</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Data Posição</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>Não há nenhum veículo em teste de pânico.</translation>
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
        <source>Relatório De Veí­culos em Teste de Pânico</source>
        <translation>Relatório De Veí­culos em Teste de Pânico</translation>
    </message>
    <message>
        <source>As posições só ficam disponíveis ao Google Earth depois do login.</source>
        <translation>As posições só ficam disponíveis ao Google Earth depois do login.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Layout embarcado</translation>
    </message>
    <message>
        <source>Layout Zolb</source>
        <translation>Layout Zolb</translation>
    </message>
    <message>
        <source>Nenhum layout Zolb embarcado no veí­culo %1.</source>
        <translation>Nenhum layout Zolb embarcado no veí­culo %1.</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulário</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Layout AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veí­culo %1.</source>
        <translation>Nenhum layout AVL embarcado no veí­culo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veí­culo</source>
        <translation>&amp;Enviar ao veí­culo</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Tem certeza que deseja cancelar o login?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Tem certeza que deseja efetuar logoff?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Modo Configuração</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Efetuando login no sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Corvessa.</source>
        <translation>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Corvessa.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login recusado</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logado com sucesso</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Erro ao abrir conexão temporária. Tente novamente!</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Vídeo indisponível.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Macro KX61</source>
        <translation>Macro KX61</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Macro ZOLB</source>
        <translation>Macro ZOLB</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pânico</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pânico teste</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarme:</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Cadastro</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>Deseja fazer logoff agora?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Tem certeza que deseja sair do sistema?</translation>
    </message>
    <message>
        <source>Sobre o Brakenvale by Ferromade</source>
        <translation>Sobre o Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>Brakenvale by Ferromade</source>
        <translation>Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versão %3&lt;/p&gt;&lt;p&gt;Suporte: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Download: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versão %3&lt;/p&gt;&lt;p&gt;Suporte: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Download: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Manual do usuário do QANDU</source>
        <translation>Manual do usuário do QANDU</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;</source>
        <translation>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Não exibir novamente</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Brakenvale em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Brakenvale em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>usuario</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Manutenção do Ponto</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Data e Hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de Evento</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificativa</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificativa de ausência</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Ausência</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Data Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> até </source>
        <translation> até </translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <source>O motorista &quot;%1&quot; não possui macros no período informado</source>
        <translation>O motorista &quot;%1&quot; não possui macros no período informado</translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de Viagem</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Editar Notificação</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Favor selecione uma justificativa</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar Ausência</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Excluir Ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Favor selecione uma ausência</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Adicionar Ponto</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar Ponto</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Excluir Ponto</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>Não foi possível ler a foto gravada do motorista.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>CNH</source>
        <translation>CNH</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionário</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Já existe um motorista genérico cadastrado - %1</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo para senha: 65.535</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Cadastro de Motorista</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Deseja realmente Inativar este Motorista?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir arquivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Erro ao carregar foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato não identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamanho da foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>O tamanho máximo para foto é 320 X 200</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Campo não pode ser nulo</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>Nome do motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>Filial deve ser informada!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login deve ser informado</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Campo não pode ser nulo ou 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>Senha deve ser informada!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>Senha de confirmação está diferente de senha informada!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>O Tipo de Funcionário deve ser informado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>Pais deve ser informado!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>Tipo do documento deve ser informado!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>Número do documento deve ser informado!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>Número do documento deve ser informado corretamente!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Campo deve ser selecionado</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>Categoria da CNH deve ser informada!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>Vencimento da CNH deve ser informada!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>Categoria da Licença para Dirigir deve ser informada!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>Vencimento da Licença para Dirigir deve ser informada!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>Número de telefone deve ter pelo menos 8 digitos!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>Número do celular deve ter pelo menos 8 digitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Falha ao validar motorista</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>CPF Inválido</translation>
    </message>
    <message>
        <source>O </source>
        <translation>O </translation>
    </message>
    <message>
        <source> e o </source>
        <translation> e o </translation>
    </message>
    <message>
        <source> já estão </source>
        <translation> já estão </translation>
    </message>
    <message>
        <source> já está </source>
        <translation> já está </translation>
    </message>
    <message>
        <source>em uso pelo motorista </source>
        <translation>em uso pelo motorista </translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) não embarcados :</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Veículo(s) sem equipamento compativel :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>O layout possui no total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoVorlak</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Notificações</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>Ponto de referência</source>
        <translation>Ponto de referência</translation>
    </message>
    <message>
        <source>Embarcável</source>
        <translation>Embarcável</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Coordenada central inválida!</source>
        <translation>Coordenada central inválida!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Processo de login</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferência de Motoristas para Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Regra:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vinculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Grupos de Motoristas x Regras</source>
        <translation>Grupos de Motoristas x Regras</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regra</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Criação de layout</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Edição do nome de layout</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Exclusão de layout</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Criação de grupo</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Edição do nome do grupo</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Exclusão de grupo</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Vincular área</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Desvincular área</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Vincular ponto</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Desvincular ponto</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Edição de ações embarcadas</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Criação de área</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Edição de área</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Exclusão de área</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Criação de setas</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Edição de setas</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Exclusão de setas</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Placas</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Mais Zoom</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Menos Zoom</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Salvar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Erro grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Erro de alocação de memória. Tentando carregar </translation>
    </message>
    <message>
        <source>bytes.</source>
        <translation>bytes.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>Relatório sem conteúdo para impressão.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Salvar relatório em PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Arquivo salvo em </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>Não foi possível gerar o PDF no local selecionado.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaYmr</name>
    <message>
        <source>Relatório de Ações Embarcadas - Ymr</source>
        <translation>Relatório de Ações Embarcadas - Ymr</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada Ymr</source>
        <translation>Relatório de ação embarcada Ymr</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>é necessário selecionar uma ação embarcada.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Relatório de imagens - </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>A data final não pode ser menor ou igual a inicial.
Tente novamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</source>
        <translation>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</translation>
    </message>
    <message>
        <source>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</source>
        <translation>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>Tem certeza que deseja efetuar esta busca
Data Inicio: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
Data Final: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Quantidade: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Busca de Imagens</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Resposta da busca</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>Não há registros no período pesquisado.
Tente novamente!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Imagem não disponí­vel no servidor!</source>
        <translation>Imagem não disponí­vel no servidor!</translation>
    </message>
    <message>
        <source>Para ter acesso à imagem, clique no botão </source>
        <translation>Para ter acesso à imagem, clique no botão </translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Requisitar Imagem</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Resposta da requisição</translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</source>
        <translation>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Imagem requisitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Resposta desconhecida. Tente novamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Tem certeza que deseja requisitar esta imagem?</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Imagem:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Não pode salvar em </translation>
    </message>
    <message>
        <source>Satelital / </source>
        <translation>Satelital / </translation>
    </message>
    <message>
        <source>Cameras / </source>
        <translation>Cameras / </translation>
    </message>
    <message>
        <source>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACESSÓRIOS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACESSÓRIOS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ATUADORES&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ATUADORES&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Data Posição</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Sensores Ativados</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Atuadores Ativados</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Ponto de Referencia</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Embarcado por</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Motoristas embarcados no veí­culo</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Gerenciadora</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Relatório de Posições</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sim - TEXTOLIVRE</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Relatórios Gerados</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Data Para Ordenacao</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Data Processamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nome Relatório / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>até</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Gerado</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sem dados no período</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de Agendamento Mensal</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Perí­odo</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nome Agendamento</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>Deseja excluir o Agendamento: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>De %1 até %2</translation>
    </message>
    <message>
        <source>Agendamento Adicionado com Sucesso!</source>
        <translation>Agendamento Adicionado com Sucesso!</translation>
    </message>
    <message>
        <source>Agendamento Atualizado com Sucesso!</source>
        <translation>Agendamento Atualizado com Sucesso!</translation>
    </message>
    <message>
        <source>Agendamento Excluí­do com Sucesso!</source>
        <translation>Agendamento Excluí­do com Sucesso!</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Cadastro de Rotograma Falado</translation>
    </message>
    <message>
        <source>Lista de Layouts:</source>
        <translation>Lista de Layouts:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando Enviado</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Comando para Embarque de Layout de Rotograma Falado enviado!</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Comando para Desembarque de Layout de Rotograma Falado enviado!</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarque de </translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: </source>
        <translation>O comando para embarque expira após o prazo configurado no sistema (caminho: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;</source>
        <translation> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>Pelo menos um veículo deve ser selecionado para a embarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation>Tem certeza que deseja embarcar %1 para os veículos selecionados?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>Pelo menos um veículo deve ser selecionado para a desembarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 &quot;%2&quot; para os veículos selecionados?</source>
        <translation>Tem certeza que deseja embarcar %1 &quot;%2&quot; para os veículos selecionados?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>De </source>
        <translation>De </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>&amp;Senha atual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nova senha:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita a nova senha:</translation>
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
        <source>Senha</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>A senha atual não confere!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>A nova senha tem menos de </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> caracteres!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>A nova senha não confere com a nova senha repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Erro ao alterar a senha</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>Você deve informar uma senha de coação!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>Senha de coação não pode ser zero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>Deseja mesmo setar a senha de coação para o veículo placa </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreKx71</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo </source>
        <translation>A mensagem pode ter no máximo </translation>
    </message>
    <message>
        <source> caracteres.
Atualmente ela esta com </source>
        <translation> caracteres.
Atualmente ela esta com </translation>
    </message>
    <message>
        <source>.
Tente novamente!</source>
        <translation>.
Tente novamente!</translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Dados do Ponto</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Data e hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificativa:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>Placa deve ser informada!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>Tipo de Evento deve ser informado!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>Justificativa deve ser informada!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Data fora do intervalo de busca!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>Existe um evento nesta data e hora</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>Já existe um evento nesta data e hora: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Por favor, escolha outro horário.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Evento duplicado</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Data anterior a instalação do veículo</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroKx71</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Arquivos de seq. de macros (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Erro ao ler o arquivos</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>O arquivo selecionado é vazio!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>O arquivo selecionado excede o tamanho máximo de </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>O arquivo contém erros</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versão inválida do arquivo MCX, utilize o arquivo .bin</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro Kx71!</source>
        <translation>Você deve selecionar um arquivo para enviar a sequência de macro Kx71!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Tem certeza que deseja enviar o arquivo?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Texto livre:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Caracteres : 0</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>MELQURDA LIGHT</source>
        <translation>MELQURDA LIGHT</translation>
    </message>
    <message>
        <source>MELQURDA LIGHT SAT</source>
        <translation>MELQURDA LIGHT SAT</translation>
    </message>
    <message>
        <source>VORLAK CAMINHONEIRO</source>
        <translation>VORLAK CAMINHONEIRO</translation>
    </message>
    <message>
        <source>VORLAK CAMINHONEIRO VENDAS</source>
        <translation>VORLAK CAMINHONEIRO VENDAS</translation>
    </message>
    <message>
        <source>YMR</source>
        <translation>YMR</translation>
    </message>
    <message>
        <source>V8821</source>
        <translation>V8821</translation>
    </message>
    <message>
        <source>DLV</source>
        <translation>DLV</translation>
    </message>
    <message>
        <source>Tolv-260</source>
        <translation>Tolv-260</translation>
    </message>
    <message>
        <source>Tolv-210</source>
        <translation>Tolv-210</translation>
    </message>
    <message>
        <source>DLV ZEV</source>
        <translation>DLV ZEV</translation>
    </message>
    <message>
        <source>Tolv 250</source>
        <translation>Tolv 250</translation>
    </message>
    <message>
        <source>Q7P</source>
        <translation>Q7P</translation>
    </message>
    <message>
        <source>Tolv 250A</source>
        <translation>Tolv 250A</translation>
    </message>
    <message>
        <source>DLV Ostrel</source>
        <translation>DLV Ostrel</translation>
    </message>
    <message>
        <source>Fenn300</source>
        <translation>Fenn300</translation>
    </message>
    <message>
        <source>VorMDT</source>
        <translation>VorMDT</translation>
    </message>
    <message>
        <source>Tolv-210N</source>
        <translation>Tolv-210N</translation>
    </message>
    <message>
        <source>Jr 610</source>
        <translation>Jr 610</translation>
    </message>
    <message>
        <source>Nwe4190</source>
        <translation>Nwe4190</translation>
    </message>
    <message>
        <source>Hy730</source>
        <translation>Hy730</translation>
    </message>
    <message>
        <source>Hy430</source>
        <translation>Hy430</translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>CARRETA</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Não logado</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Vídeo Vigilância</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inibido)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueio progressivo</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>Não é possí­vel calcular contra-senha para este teclado!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>A senha para este teclado deve ser maior que 0 e menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</source>
        <translation>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>não há registros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>Deve ser digitado um texto para envio!</translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Dados do veí­culo</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Dados do veículo - inf. reduzida / Mensagem via Satélite</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Inteligente</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Não pode salvar em </translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Dia: %1, Hora: %2</translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation>Dia: </translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation>, Hora: </translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Dia: %1 Hora: %2  (hora tablet)</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferência de Motoristas para Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sem Grupo</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sem nome</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Menu do mapa</source>
        <translation>Menu do mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menu do ponto de referência</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menu da área</translation>
    </message>
    <message>
        <source>Menu da área YMR</source>
        <translation>Menu da área YMR</translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distância = </translation>
    </message>
    <message>
        <source>Distância Total = </source>
        <translation>Distância Total = </translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Veí­culos Próximos:
</translation>
    </message>
</context>
<context>
    <name>indicadorEnlace</name>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Eventos</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>%1: ao vivo</source>
        <translation>%1: ao vivo</translation>
    </message>
    <message>
        <source>%1: resposta incompleta há %2 s</source>
        <translation>%1: resposta incompleta há %2 s</translation>
    </message>
    <message>
        <source>%1: pedido sem resposta há %2 s</source>
        <translation>%1: pedido sem resposta há %2 s</translation>
    </message>
    <message>
        <source>%1: sem dados há %2 s</source>
        <translation>%1: sem dados há %2 s</translation>
    </message>
    <message>
        <source>%1: perdida</source>
        <translation>%1: perdida</translation>
    </message>
    <message>
        <source>%1: desligada</source>
        <translation>%1: desligada</translation>
    </message>
    <message>
        <source>Conexão %1: nenhum dado do serviço há %2 s.</source>
        <translation>Conexão %1: nenhum dado do serviço há %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: resposta do serviço incompleta há %2 s.</source>
        <translation>Conexão %1: resposta do serviço incompleta há %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: pedido sem resposta do serviço há %2 s.</source>
        <translation>Conexão %1: pedido sem resposta do serviço há %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: dados do serviço de volta.</source>
        <translation>Conexão %1: dados do serviço de volta.</translation>
    </message>
    <message>
        <source>%1 eventos danificados descartados e recusados ao serviço (%2 na sessão).</source>
        <translation>%1 eventos danificados descartados e recusados ao serviço (%2 na sessão).</translation>
    </message>
    <message>
        <source>%1 eventos descartados</source>
        <translation>%1 eventos descartados</translation>
    </message>
    <message>
        <source>atrasado %1 eventos</source>
        <translation>atrasado %1 eventos</translation>
    </message>
</context>
<context>
    <name>listapares</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>É necessário digitar um texto para filtrar!</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sim - TEXTOLIVRE</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente não conectado</translation>
    </message>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>Servidor Interno não pode ser inicializado. Informe outra porta.</translation>
    </message>
    <message>
        <source>Não foi possível escrever resposta exata para o Google Earth</source>
        <translation>Não foi possível escrever resposta exata para o Google Earth</translation>
    </message>
</context>
<context>
    <name>permissoes</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permissão negada para determinar valor de Odômetro!</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
</context>
<context>
    <name>sDialogoRetangulo</name>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitude central:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitude central:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Latitude superior esquerda:</source>
        <translation>Latitude superior esquerda:</translation>
    </message>
    <message>
        <source>Longitude superior esquerda:</source>
        <translation>Longitude superior esquerda:</translation>
    </message>
    <message>
        <source>Latitude inferior direita:</source>
        <translation>Latitude inferior direita:</translation>
    </message>
    <message>
        <source>Longitude inferior direita:</source>
        <translation>Longitude inferior direita:</translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Criar ponto ref.</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensagem Livre</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visualizado por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visualizado em</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Vídeo indisponível.</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirma Visualização</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirma</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todas as ocorrências</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Tem certeza que deseja concluir todas as ocorrências?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>Deve ser selecionada uma ocorrência!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Cria ponto de referência</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Largura:</translation>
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
        <source>Alarme: </source>
        <translation>Alarme: </translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Livre</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar imediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Não enviar imediatamente</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoYmr</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Não obrigatório</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Inverter estado</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinibir</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inibir</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Abaixo da temp. mí­nima</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Entre o mí­nimo e o máximo</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Acima da temp. máxima</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violação</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Desconectou</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falha de comunicação</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemYmr</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Ferramentas de mapa</translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posição GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posição de Memória  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posição Satelital</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Cadastro de Pontos de referências</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Janela para cadastro de pontos de referências</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Cadastro de Áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Janela para cadastro de áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Cadastro de Rotas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Janela para cadastro de rotas</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por seleção</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Desenhar ponto de referência</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Desenhar área</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Desenhar Rota</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Criar rota com os pontos atuais</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Insere um novo ponto na rota</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir a distância</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centralizar com um clique</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Visualizar veí­culos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Visualizar pontos de referência. Limite de %1 pontos no login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Visualizar botões de direção</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Visualizar barra de status</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas YMR</source>
        <translation>&amp;Cadastro de Áreas YMR</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas YMR</source>
        <translation>Janela para cadastro de áreas YMR</translation>
    </message>
    <message>
        <source>Desenhar área YMR</source>
        <translation>Desenhar área YMR</translation>
    </message>
    <message>
        <source>Visualizar áreas YMR</source>
        <translation>Visualizar áreas YMR</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Aplicar Drag and Drop no mapa</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Ní­vel de zoom</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Rodovia</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>Paí­s</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nova área</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>Uma área deve ter ao menos três pontos!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Salvar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nome da área:</translation>
    </message>
    <message>
        <source>Nova área YMR</source>
        <translation>Nova área YMR</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>novaArea</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Solicitando mapa...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Imagem recebida.</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Erro ao obter imagem do mapa.</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Rota importada</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Raio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Raio:</translation>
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
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Salvar rota</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nome da rota:</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>A rota deve possuir no mí­nimo dois pontos!</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>Em operação</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fora de operação</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hí­brido</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posição de memória</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posição satelital - TEXTOLIVRE</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posição satelital</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> UF-Cidade </translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Teste Pânico</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inibição</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Ativar bloqueio</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desativar bloqueio</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Ativar bloqueio progressivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desativar bloqueio progressivo</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desativar Pânico</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexão GPRS</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto Livre Teclado</translation>
    </message>
    <message>
        <source>Texto Livre Kx71</source>
        <translation>Texto Livre Kx71</translation>
    </message>
    <message>
        <source>Texto Livre VORMDT</source>
        <translation>Texto Livre VORMDT</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tempo de envio de posições ign desligada</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Mascaramento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saí­das</source>
        <translation>Mascaramento de saí­das</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posição no mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Início de operação</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fim de operação</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Layout de teclado atual</translation>
    </message>
    <message>
        <source>Layout de teclado atual Wrp8</source>
        <translation>Layout de teclado atual Wrp8</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Layout AVL atual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Requisitar posição</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tempo parado</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidade mí­nima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tempo de análise de velocidade mí­nima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Ativar análise de referência</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desativar análise de referência</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de áudio Ymr</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>De mensagens</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>De operação</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>De imagens</translation>
    </message>
    <message>
        <source>De ação embarcada Ymr</source>
        <translation>De ação embarcada Ymr</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Ativar Bloqueio Gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de Fuso Horário</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de Horímetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de Odômetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do Wrp8</source>
        <translation>Ajuste de Fuso Horário do Wrp8</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Setar Senha de Coação</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarme Limpando o Perfil de Segurança</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarme Mantendo Perfil de Segurança</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inibir todos os sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinibir todos os sensores</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>Layout Kx71</source>
        <translation>Layout Kx71</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Requisitar Imagem</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Gravar Imagem</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagem</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Criar ponto de referência</translation>
    </message>
    <message>
        <source>Trocar rota de veí­culo em operação</source>
        <translation>Trocar rota de veí­culo em operação</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Inserir nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Inserir nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Inserir descrição 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Inserir descrição 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Inserir frota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Inserir grupo</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Ativar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desativar pausa automática</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Ativar sirene</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desativar sirene</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Ativar bloqueio de freio da carreta</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desativar bloqueio de freio da carreta</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Ativar bloqueio master</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desativar bloqueio master</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destravar quinta roda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desativar trava de quinta roda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Ativar trava baú</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desativar trava baú</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Ativar trava baú lateral</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desativar trava baú lateral</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Ativar trava baú traseira</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desativar trava baú traseira</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Ativar buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desativar buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Ativar buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desativar buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Ativar pisca</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desativar pisca</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inibir sensor de capô</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinibir sensor de capô</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inibir sensor de braço articulado descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinibir sensor de braço articulado descarga</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inibir violação de painel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinibir violação de painel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inibir desengate</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinibir desengate</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inibir desengate bitrem</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinibir desengate bitrem</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inibir desengate de carreta</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinibir desengate de carreta</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inibir sensor violação</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinibir sensor violação</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inibir sensor portas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinibir sensor portas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inibir sensor porta motorista</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinibir sensor porta motorista</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inibir sensor porta carona</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinibir sensor porta carona</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inibir sensor baú</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinibir sensor baú</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inibir sensor baú lateral</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinibir sensor baú lateral</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inibir sensor baú traseiro</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinibir sensor baú traseiro</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inibir sensor janelas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinibir sensor janelas</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustí­vel</source>
        <translation>Inibir sensor tampa combustí­vel</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustí­vel</source>
        <translation>Desinibir sensor tampa combustí­vel</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Ativar trava de quinta roda</translation>
    </message>
    <message>
        <source>Ativar todas as saí­das</source>
        <translation>Ativar todas as saí­das</translation>
    </message>
    <message>
        <source>Desativar todas as saí­das</source>
        <translation>Desativar todas as saí­das</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Ativar violação de painel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desativar violação de painel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Ativar sensor de capô</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desativar sensor de capô</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Ativar sensor de braço articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desativar sensor de braço articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Ativar desengate</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desativar desengate</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Ativar desengate bitrem</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desativar desengate bitrem</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Ativar desengate de carreta</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desativar desengate de carreta</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Ativar sensor violação</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desativar sensor violação</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Ativar sensor portas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desativar sensor portas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Ativar sensor porta motorista</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desativar sensor porta motorista</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Ativar sensor porta carona</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desativar sensor porta carona</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Ativar sensor baú</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desativar sensor baú</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Ativar sensor baú lateral</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desativar sensor baú lateral</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Ativar sensor baú traseiro</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desativar sensor baú traseiro</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Ativar sensor janelas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desativar sensor janelas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustí­vel</source>
        <translation>Ativar sensor tampa de combustí­vel</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustí­vel</source>
        <translation>Desativar sensor tampa de combustí­vel</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Ativar todas as entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desativar todas as entradas</translation>
    </message>
</context>
<context>
    <name>sMenuItemMapa</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Pesquisar...</translation>
    </message>
</context>
<context>
    <name>selecaovisivel</name>
    <message>
        <source>e mais %1</source>
        <translation>e mais %1</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>Tem certeza que deseja bloquear este veí­culo?

</translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Velocidade: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Ignição: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Ligada</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Data da última posição: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Selecione o Fuso Horário desejado!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Fuso Horário:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Ajuste Fuso Horário</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - Wrp8</source>
        <translation>Ajuste Fuso Horário - Wrp8</translation>
    </message>
    <message>
        <source>Ajuste do Horí­metro</source>
        <translation>Ajuste do Horí­metro</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>Selecione o valor do horí­metro desejado!</translation>
    </message>
    <message>
        <source>Horí­metro (minutos):</source>
        <translation>Horí­metro (minutos):</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste do Odômetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Selecione o valor do odômetro desejado!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odômetro (Máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odômetro (Máx. 999.999,9 km):</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>O valor máximo para a senha de coação é 65535.</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envio de comando</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Tem certeza que deseja ativar sirene?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Tem certeza que deseja desativar sirene?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Tem certeza que deseja ativar o bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Tem certeza que deseja desativar o bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Tem certeza que deseja ativar bloqueio de freio da Carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Tem certeza que deseja desativar bloqueio de freio da Carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Tem certeza que deseja destravar quinta roda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Tem certeza que deseja desativar trava de quinta roda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Tem certeza que deseja ativar trava baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Tem certeza que deseja desativar trava baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Tem certeza que deseja ativar trava baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Tem certeza que deseja desativar trava baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Tem certeza que deseja ativar trava baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Tem certeza que deseja desativar trava baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Tem certeza que deseja ativar buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Tem certeza que deseja desativar buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Tem certeza que deseja ativar buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Tem certeza que deseja desativar buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Tem certeza que deseja ativar Pisca?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Tem certeza que deseja desativar Pisca?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>Tem certeza que deseja desbloquear este veí­culo?</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envio de Comando</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (dravitune)!</source>
        <translation>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (dravitune)!</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>Tem certeza que deseja bloquear este veículo?

</translation>
    </message>
    <message>
        <source>km/h
</source>
        <translation>km/h
</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Quantidade de 1 a 999</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Relatório de posições</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Relatório de mensagens</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Iní­cio</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Relatório de operação</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Tem certeza que deseja inibir todos os sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Tem certeza que deseja desinibir todos os sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Tem certeza que deseja inibir violação de painel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Tem certeza que deseja desinibir violação de painel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Tem certeza que deseja inibir sensor de capô?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Tem certeza que deseja desinibir sensor de capô?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Tem certeza que deseja inibir sensor de braço articulado descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Tem certeza que deseja desinibir sensor de braço articulado descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Tem certeza que deseja inibir desengate?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Tem certeza que deseja desinibir desengate?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Tem certeza que deseja inibir desengate bitrem?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Tem certeza que deseja desinibir desengate bitrem?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Tem certeza que deseja inibir desengate de carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Tem certeza que deseja desinibir desengate de carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Tem certeza que deseja inibir sensor violação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Tem certeza que deseja desinibir sensor violação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Tem certeza que deseja inibir sensor portas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Tem certeza que deseja desinibir sensor portas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Tem certeza que deseja inibir sensor porta motorista?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Tem certeza que deseja desinibir sensor porta motorista?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Tem certeza que deseja inibir sensor porta carona?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Tem certeza que deseja desinibir sensor porta carona?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Tem certeza que deseja inibir sensor baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Tem certeza que deseja desinibir sensor baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Tem certeza que deseja inibir sensor baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Tem certeza que deseja desinibir sensor baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Tem certeza que deseja inibir sensor bau traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Tem certeza que deseja desinibir sensor baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Tem certeza que deseja inibir sensor janelas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Tem certeza que deseja desinibir sensor janelas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>Tem certeza que deseja inibir sensor tampa combustí­vel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>Tem certeza que deseja desinibir tampa combustí­vel?</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Rodoviária</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Rodoviária na chuva</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urbana</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urbana na chuva</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Tempo em segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tempo em segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidade (km/h)</translation>
    </message>
    <message>
        <source>Velocidade em km/h 1 a 256</source>
        <translation>Velocidade em km/h 1 a 256</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tempo de envio de posições ign desligada</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tempo parado</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tempo em segundos de 1 a 65.535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Velocidade mí­nima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Tempo de análise de velocidade mí­nima</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Tempo de </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo Seguro Atuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo Seguro Sensores</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sirene em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sirene em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Tem certeza que deseja ativar o modo seguro do bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Tem certeza que deseja desativar o modo seguro do bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Tem certeza que deseja ativar quinta roda em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Tem certeza que deseja desativar quinta roda em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Tem certeza que deseja ativar buzzer em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Tem certeza que deseja desativar buzzer em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Tem certeza que deseja ativar pisca em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Tem certeza que deseja desativar pisca em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar todas as saídas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar todas as saídas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Tem certeza que deseja ativar violação de painel em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Tem certeza que deseja desativar violação de painel em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor de capô em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor de capô em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate bitrem em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate bitrem em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate de carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate de carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor violação em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor violação em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor portas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor portas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor porta carona em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor porta carona em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor janelas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor janelas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar todas as entradas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar todas as entradas em modo seguro?</translation>
    </message>
    <message>
        <source>Para Iní­cio de Operação é necessário embarcar motorista.</source>
        <translation>Para Iní­cio de Operação é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Iní­cio de operação</source>
        <translation>Iní­cio de operação</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Rota:</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Sequência macro:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo alvo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Manter sequenciamento atual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Tem certeza que deseja iniciar operação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Tem certeza que deseja finalizar operação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>Tem certeza que deseja pausar conexão GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Tem certeza que deseja mascarar entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Tem certeza que deseja mascarar saídas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </translation>
    </message>
    <message>
        <source>) ?</source>
        <translation>) ?</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pânico teste</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Máximo de 100 notas</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Inserir nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Inserir nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Inserir descrição 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Inserir descrição 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Inserir frota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Inserir grupo</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Livre</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Máximo de 160 caracteres</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Máximo de 125 caracteres</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Texto: </translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Máximo de 500 caracteres</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Selecione a câmera desejada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Câmeras:</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Requisitar Imagem (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Gravar Imagem (Módulo)</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Disparo de áudio Ymr</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Trocar rota de veículo em operação</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Motorista Logado</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Data posição</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Pais</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Ponto de referência embarcado</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odômetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horímetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temper. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temper. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temper. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Temp. Digital 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Temp. Digital 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Temp. Digital 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Umid. Digital 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Umid. Digital 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Umid. Digital 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Ponto de referência próximo</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descrição1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descrição2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Frota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sim - TEXTOLIVRE</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km ao </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de uma semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Depois de uma semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mês</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Depois de 1 mês</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Selecione um grupo de motoristas</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Excluídos</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de Horas</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inibção e Desinibição de Sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inibção e Desinibição de Atuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas e Descrições</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueio</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fim de Operação</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Início de Operação</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Saídas do Modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas do Modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tempo de análise de velocidade mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Ativar análise de referência</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desativar análise de referência</translation>
    </message>
    <message>
        <source>Disparo de áudio YMR</source>
        <translation>Disparo de áudio YMR</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de Horímetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de Odômetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de Fuso Horário</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Senha de Coação</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarme Limpando o Perfil de Segurança</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarme Mantendo Perfil de Segurança</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Gerar com ajustes</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Informações Opcionais</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Assinatura Obrigatória</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razão Social</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF Motorista</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrização</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Não considerar feriados</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de Trabalho Semanal</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Colunas opcionais do relatório</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera Total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora Noturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabalhadas na semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora Noturna Reduzida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas Dirigidas Semanal</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Troca de Turno</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso Semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Descanso</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso Dia Anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Feriados e DSR Noturno</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Refeição Não Apontada</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra Diurna</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra Noturna</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Inverter Selecao</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
</source>
        <translation>Não foi possível gerar o relatório. 
</translation>
    </message>
    <message>
        <source>Limite de veiculos é 15.</source>
        <translation>Limite de veiculos é 15.</translation>
    </message>
    <message>
        <source>Limite de layouts é 15.</source>
        <translation>Limite de layouts é 15.</translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation>Limite de dias para geração do relatório é 31 dias.</translation>
    </message>
    <message>
        <source>Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>Limite de tempo para geração do relatório é 6 meses.</translation>
    </message>
    <message>
        <source> Selecione um grupo de motoristas.</source>
        <translation> Selecione um grupo de motoristas.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>Relatório inexistente!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>pdf</source>
        <translation>pdf</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>Não há dados calculados para os parâmetros</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>endpoint vazio</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>tipo vazio</translation>
    </message>
    <message>
        <source>endpoint sem https</source>
        <translation>endpoint sem https</translation>
    </message>
    <message>
        <source>html vazio</source>
        <translation>html vazio</translation>
    </message>
    <message>
        <source> - Envio de comando</source>
        <translation> - Envio de comando</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Câmera 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Câmera 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Câmera 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Câmera 4</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Resposta inesperada do servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Ocorreu uma resposta inesperada do servidor ao executar o comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexão encerrada pelo servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor não encontrado. Por favor verifique o servidor e a porta.</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Comando não enviado</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor. O comando não foi enviado: </source>
        <translation>Não há conexão com o servidor. O comando não foi enviado: </translation>
    </message>
    <message>
        <source>O comando é grande demais para um pedido ao servidor.</source>
        <translation>O comando é grande demais para um pedido ao servidor.</translation>
    </message>
    <message>
        <source>O comando contém uma coordenada que não é um número finito.</source>
        <translation>O comando contém uma coordenada que não é um número finito.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: </source>
        <translation>O comando não foi enviado: </translation>
    </message>
    <message>
        <source>Não há conexão com o servidor.</source>
        <translation>Não há conexão com o servidor.</translation>
    </message>
    <message>
        <source>Sem dados do serviço há %1 s; conexão encerrada</source>
        <translation>Sem dados do serviço há %1 s; conexão encerrada</translation>
    </message>
    <message>
        <source>Resposta do serviço incompleta há %1 s; conexão encerrada</source>
        <translation>Resposta do serviço incompleta há %1 s; conexão encerrada</translation>
    </message>
    <message>
        <source>O relatório pede mais de %1 valores, o máximo de um pedido ao servidor.</source>
        <translation>O relatório pede mais de %1 valores, o máximo de um pedido ao servidor.</translation>
    </message>
    <message>
        <source>Tempo de conexão esgotado</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot;; peça de novo.</source>
        <translation>Resposta danificada do serviço para &quot;%1&quot;; peça de novo.</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot; (%2); peça de novo.</source>
        <translation>Resposta danificada do serviço para &quot;%1&quot; (%2); peça de novo.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; em %2 s; peça de novo.</source>
        <translation>Sem resposta do serviço para &quot;%1&quot; em %2 s; peça de novo.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; (%2) em %3 s; peça de novo.</source>
        <translation>Sem resposta do serviço para &quot;%1&quot; (%2) em %3 s; peça de novo.</translation>
    </message>
    <message>
        <source>Conexão interrompida pelo servidor ou pela rede.</source>
        <translation>Conexão interrompida pelo servidor ou pela rede.</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Rede inacessível: não há caminho até o servidor.</source>
        <translation>Rede inacessível: não há caminho até o servidor.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o servidor (erro %1).</source>
        <translation>Falha na comunicação com o servidor (erro %1).</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada antes do envio.</source>
        <translation>A conexão com o servidor foi encerrada antes do envio.</translation>
    </message>
</context>
</TS>

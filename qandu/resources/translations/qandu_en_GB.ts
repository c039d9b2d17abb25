<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>AvisoAbertura</name>
    <message>
        <source>Não foi possível abrir o vídeo da ocorrência.</source>
        <translation>The occurrence video could not be opened.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o Chat-Online.</source>
        <translation>Chat-Online could not be opened.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o relatório.</source>
        <translation>The report could not be opened.</translation>
    </message>
    <message>
        <source>Não foi possível abrir as posições dos veículos no Google Earth.</source>
        <translation>The vehicle positions could not be opened in Google Earth.</translation>
    </message>
    <message>
        <source>Instale um navegador web (Chromium ou Firefox).</source>
        <translation>Install a web browser (Chromium or Firefox).</translation>
    </message>
    <message>
        <source>Instale um programa que abra arquivos .kml (como o Google Earth).</source>
        <translation>Install a program that opens .kml files (such as Google Earth).</translation>
    </message>
</context>
<context>
    <name>esperaGravacao</name>
    <message>
        <source>Aguardando a resposta do serviço à gravação anterior deste registro.</source>
        <translation>Waiting for the service's answer to this record's previous save.</translation>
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
        <translation>Please wait, processing information...</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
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
        <translation>DIRECTED</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>WITHDRAWN</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Signal Directed</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Signal Withdrawn</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Complete &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Complete</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Completed by</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Completed on</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Complete all notifications</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Completing all may complete notifications that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Plate </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Online Areas Register</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Area list:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit Notification</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Delete Justification</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, </source>
        <translation>Do you really want to delete the justification </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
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
        <translation>All</translation>
    </message>
    <message numerus="yes">
        <source>Seleção máxima de %1 itens</source>
        <translation>
            <numerusform>Maximum selection of %1 item</numerusform>
            <numerusform>Maximum selection of %1 items</numerusform>
        </translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Shows the version</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>File the log is written to</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Connection port on the server</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Syntax error.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error loading the language file for the locale: %1</translation>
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
        <translation>Starts debugging:
	(1): Entry and exit of methods and functions
	(2): Errors found
	(4): Database handling
	(8): Tests
	(16): Network communication
	(32): Write to file
	(64): Write to screen
</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video unavailable</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Available</translation>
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
        <translation>Empty URL</translation>
    </message>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl failed: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Empty host</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders failed: %1</translation>
    </message>
    <message>
        <source>nome de cabeçalho inválido</source>
        <translation>invalid header name</translation>
    </message>
    <message>
        <source>valor inválido no cabeçalho %1</source>
        <translation>invalid value in header %1</translation>
    </message>
    <message>
        <source>o cabeçalho Authorization só é enviado por https</source>
        <translation>the Authorization header is only sent over https</translation>
    </message>
    <message>
        <source>conexão sem resposta em %1 ms</source>
        <translation>no response to the connection within %1 ms</translation>
    </message>
    <message>
        <source>nenhum dado recebido em %1 ms</source>
        <translation>no data received within %1 ms</translation>
    </message>
    <message>
        <source>redirecionamento para outro servidor ou para http recusado</source>
        <translation>redirection to another server or to http refused</translation>
    </message>
    <message>
        <source>redirecionamentos demais</source>
        <translation>too many redirections</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData failed: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Failed to resend after proxy authentication: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse failed: %1</translation>
    </message>
    <message>
        <source>WinHttpConnect falhou: %1</source>
        <translation>WinHttpConnect failed: %1</translation>
    </message>
    <message>
        <source>WinHttpQueryDataAvailable falhou: %1</source>
        <translation>WinHttpQueryDataAvailable failed: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest failed: %1</translation>
    </message>
    <message>
        <source>A operação excedeu o tempo limite</source>
        <translation>The operation timed out</translation>
    </message>
    <message>
        <source>Ocorreu um erro interno</source>
        <translation>An internal error occurred</translation>
    </message>
    <message>
        <source>A URL é inválida</source>
        <translation>The URL is invalid</translation>
    </message>
    <message>
        <source>O esquema da URL não foi reconhecido ou não é suportado</source>
        <translation>The URL scheme was not recognised or is not supported</translation>
    </message>
    <message>
        <source>Não foi possível resolver o nome do servidor</source>
        <translation>The server name could not be resolved</translation>
    </message>
    <message>
        <source>A operação foi cancelada</source>
        <translation>The operation was cancelled</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer conexão com o servidor</source>
        <translation>A connection to the server could not be established</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada de forma anormal</source>
        <translation>The connection to the server was closed abnormally</translation>
    </message>
    <message>
        <source>O servidor retornou uma resposta inválida ou não reconhecida</source>
        <translation>The server returned an invalid or unrecognised response</translation>
    </message>
    <message>
        <source>O redirecionamento falhou</source>
        <translation>The redirection failed</translation>
    </message>
    <message>
        <source>Ocorreu uma falha de segurança no canal seguro</source>
        <translation>A security failure occurred on the secure channel</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro insAudioYmr</source>
        <translation>Error in insAudioYmr</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoYmr</source>
        <translation>Error in insPontoReferenciaEmbarcadoYmr</translation>
    </message>
    <message>
        <source>Erro limparAudioYmr</source>
        <translation>Error in limparAudioYmr</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosYmr</source>
        <translation>Error in limparPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error in insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error in limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro insMacroKx71Atual</source>
        <translation>Error in insMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKx71</source>
        <translation>Error in insSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKx71</source>
        <translation>Error in limparSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroWrp8</source>
        <translation>Error in inserirLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroWrp8</source>
        <translation>Error in inserirDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroWrp8</source>
        <translation>Error in apagarLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroWrp8</source>
        <translation>Error in apagarDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Error in insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error in limparFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Error in insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error in limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getAudioYmr</source>
        <translation>Error in getAudioYmr</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosYmr</source>
        <translation>Error in getPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro getMacroKx71Atual</source>
        <translation>Error in getMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroWrp8</source>
        <translation>Error in getLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroWrp8</source>
        <translation>Error in getDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Error retrieving the driver&apos;s name</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error in getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error in getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Error in getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error in getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>CUSTOMER STOP POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBITED</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>UNINHIBITED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVATED</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DEACTIVATED</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>UNINHIBIT</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALID</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALID</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>TAMPERED</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Summer Time</translation>
    </message>
    <message>
        <source>Erro getClienteGrupoMotorista</source>
        <translation>Error in getClienteGrupoMotorista</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>todas as cameras, </source>
        <translation>all cameras, </translation>
    </message>
    <message>
        <source>camera </source>
        <translation>camera </translation>
    </message>
    <message>
        <source> enviar imediatamente</source>
        <translation> send immediately</translation>
    </message>
    <message>
        <source> nao enviar imediatamente</source>
        <translation> do not send immediately</translation>
    </message>
    <message>
        <source>_E_</source>
        <comment>joins the items of an alert rule</comment>
        <translation>_AND_</translation>
    </message>
    <message>
        <source>código %1 desconhecido</source>
        <translation>unknown code %1</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Login command</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Blocking command</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Unblocking command</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Customers command</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Request position command</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Actuators command</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Actuator command</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Pause GPRS command</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Keypad text command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Position sending interval command</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Input masking command</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Position report command</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Tracking command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Insert alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Delete alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Update alert command</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Alert association command</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Route insertion command</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Update route command</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Delete route command</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Routes request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Route points request command</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Insert vehicle route command</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Duplicate route command</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Get points for route command</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Insert area command</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Update area command</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Delete area command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Area points request command</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Update occurrence command</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Insert reference point command</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Update reference point command</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Delete reference point command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Reference points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Pending occurrences request command</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Insert point group command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Delete point group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Group points request command</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Embark point group command</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Disembark point group command</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Operation end command</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado Kx61</source>
        <translation>Insert Kx61 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado Kx61</source>
        <translation>Delete Kx61 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Keypad layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Keypad layout details request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado Kx61</source>
        <translation>Embark Kx61 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Insert note command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Notes request command</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Insert login command</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Change password command</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Delete login command</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Logins request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Login details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Current layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Latest commands request command</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Change login command</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Login-to-vehicle association command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Cancelled commands request command</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Command cancellation command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Pending commands request command</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Idle time command</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Deactivate idle time command</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Maximum speed command</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Deactivate maximum speed command</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Activate reference analysis command</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Deactivate reference analysis command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Message report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens Kx61</source>
        <translation>Kx61 messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Operation report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Online login report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Current group request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Reports request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Report request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Request report command</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Insert Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Delete Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Onboard actions request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Onboard action details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Current onboard action request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Disembark Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Embark Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de contra-senha Kx61</source>
        <translation>Kx61 countersign command</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Clear GPS command</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Invert output command</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Transmit with ignition off command</translation>
    </message>
    <message>
        <source>Comando de inserir Layout Zolb</source>
        <translation>Insert Zolb Layout command</translation>
    </message>
    <message>
        <source>Comando de excluir Layout Zolb</source>
        <translation>Delete Zolb Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb</source>
        <translation>Zolb layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout Zolb</source>
        <translation>Zolb layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout Zolb</source>
        <translation>Embark Zolb Layout command</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro Zolb</source>
        <translation>Send Zolb Macro Form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb atual</source>
        <translation>Current Zolb layout request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout Zolb</source>
        <translation>Disembark Zolb Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Map image request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Address request command</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Sensor inhibition command</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Command to set the satellite position interval</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Insert information command</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Insert AVL layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Delete AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>AVL layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Embark AVL layout command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Disembark AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Current AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Send AVL layout form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Reports request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Command expiry time request</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Command expiry time setting</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Command group insertion</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Command group deletion</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Command groups request</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Apply command group</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Inhibited devices list</translation>
    </message>
    <message>
        <source>Inserção de macro Kx71</source>
        <translation>Kx71 macro insertion</translation>
    </message>
    <message>
        <source>Exclusão de macro Kx71</source>
        <translation>Kx71 macro deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro Kx71</source>
        <translation>Kx71 macro list request</translation>
    </message>
    <message>
        <source>Detalhes de macro Kx71</source>
        <translation>Kx71 macro details</translation>
    </message>
    <message>
        <source>Inserção de layout de macro Kx71</source>
        <translation>Kx71 macro layout insertion</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro Kx71</source>
        <translation>Kx71 macro layout deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro Kx71</source>
        <translation>Kx71 macro layout list request</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro Kx71</source>
        <translation>Kx71 macro layout details</translation>
    </message>
    <message>
        <source>Embarcar layout de macro Kx71</source>
        <translation>Embark Kx71 macro layout</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro Kx71</source>
        <translation>Disembark Kx71 macro layout</translation>
    </message>
    <message>
        <source>Layout de macro Kx71 atual</source>
        <translation>Current Kx71 macro layout</translation>
    </message>
    <message>
        <source>Enviar formulário de macro Kx71</source>
        <translation>Send Kx71 macro form</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>View latest image</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Inserir alerta Ymr</source>
        <translation>Insert Ymr alert</translation>
    </message>
    <message>
        <source>Excluir alerta Ymr</source>
        <translation>Delete Ymr alert</translation>
    </message>
    <message>
        <source>Atualizar alerta Ymr</source>
        <translation>Update Ymr alert</translation>
    </message>
    <message>
        <source>Associar alerta Ymr</source>
        <translation>Associate Ymr alert</translation>
    </message>
    <message>
        <source>Lista de alertas Ymr</source>
        <translation>Ymr alerts list</translation>
    </message>
    <message>
        <source>Lista de associação de alertas Ymr</source>
        <translation>Ymr alert association list</translation>
    </message>
    <message>
        <source>Mensagens Kx71</source>
        <translation>Kx71 messages</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Position sending interval with ignition off command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic command</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Hour meter adjustment command</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Odometer adjustment command</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada Ymr</source>
        <translation>Ymr onboard action insertion</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada Ymr</source>
        <translation>Delete Ymr onboard action</translation>
    </message>
    <message>
        <source>Ação embarcada Qb900</source>
        <translation>Qb900 onboard action</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada Ymr</source>
        <translation>Ymr onboard action detail</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr atual</source>
        <translation>Current Ymr onboard action</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas Ymr</source>
        <translation>Disembark Ymr onboard actions layout</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas Ymr</source>
        <translation>Embark Ymr onboard actions layout</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas Ymr</source>
        <translation>Ymr onboard actions layout insertion</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas Ymr</source>
        <translation>Delete Ymr onboard actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr</source>
        <translation>Ymr onboard actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr atual</source>
        <translation>Current Ymr onboard actions layout</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas Ymr</source>
        <translation>Ymr onboard actions layout details</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr</source>
        <translation>Ymr areas request command</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas Ymr</source>
        <translation>Ymr areas insertion or update command</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área Ymr</source>
        <translation>Ymr area deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas Ymr</source>
        <translation>Ymr area group request command</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas Ymr</source>
        <translation>Ymr area group insertion command</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr de um grupo</source>
        <translation>Request command for the Ymr areas of a group</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas Ymr</source>
        <translation>Ymr area group embarkation command</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas Ymr</source>
        <translation>Ymr area group disembarkation command</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Driver register deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Registered drivers list request command</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Request command for the group of drivers registered in the system</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima Ymr</source>
        <translation>Ymr maximum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima Ymr</source>
        <translation>Set analysis time for Ymr maximum speed command</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima Ymr</source>
        <translation>Ymr minimum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima Ymr</source>
        <translation>Set analysis time for Ymr minimum speed command</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio Ymr</source>
        <translation>Ymr audio trigger command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Input safe mode command</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Command to view the driver&apos;s password</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Command to get the current point group layout</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kx71</source>
        <translation>Kx71 macro sequence upload command</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Reference point sequence upload command</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Command to get the list of onboard drivers for a vehicle.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Reset alarm command, clearing the security profile.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Reset alarm command, keeping the security profile.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Command to set the duress password.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas Ymr.</source>
        <translation>Command to get the configuration list of the Ymr area groups.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas Ymr.</source>
        <translation>Command to insert the Ymr area group configuration.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas Ymr.</source>
        <translation>Command to get the layouts of the Ymr area groups.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas Ymr.</source>
        <translation>Command to get the details of a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas Ymr.</source>
        <translation>Command to delete a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas Ymr.</source>
        <translation>Command to insert a layout of a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Command to embark a layout of a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Command to disembark a layout of a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Disconnection log sending command</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Command to set a special permission</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Command to insert the reference point of an occurrence</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kx71</source>
        <translation>Command to get the Kx71 macro sequence list</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kx71</source>
        <translation>Command to get the Kx71 macro sequence details</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kx71</source>
        <translation>Command to delete a Kx71 macro sequence</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kx71</source>
        <translation>Command to embark a Kx71 macro sequence</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kx71</source>
        <translation>Command to disembark a Kx71 macro sequence</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Command to change the route during an operation</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Dlv</source>
        <translation>Insert Dlv alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Dlv</source>
        <translation>Delete Dlv alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Dlv</source>
        <translation>Update Dlv alert command</translation>
    </message>
    <message>
        <source>Comando de alertas Dlv/Fenn-300</source>
        <translation>Dlv/Fenn-300 alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Dlv/Fenn-300</source>
        <translation>Dlv/Fenn-300 alert association command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Vuzer</source>
        <translation>Insert Vuzer alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Vuzer</source>
        <translation>Delete Vuzer alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Vuzer</source>
        <translation>Update Vuzer alert command</translation>
    </message>
    <message>
        <source>Comando de alertas Vuzer</source>
        <translation>Vuzer alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vuzer</source>
        <translation>Vuzer alert association command</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Command to insert or update a driver</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Driver data request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Drivers list request command</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Command to get the latest passwords of the vehicle&apos;s default driver.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Horvalinta</source>
        <translation>Insert Horvalinta alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Horvalinta</source>
        <translation>Delete Horvalinta alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Horvalinta</source>
        <translation>Update Horvalinta alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Horvalinta</source>
        <translation>Horvalinta alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Horvalinta</source>
        <translation>Horvalinta alerts command</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Melqurda Light</source>
        <translation>Insert Melqurda Light alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Melqurda Light</source>
        <translation>Delete Melqurda Light alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Melqurda Light</source>
        <translation>Update Melqurda Light alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Melqurda Light</source>
        <translation>Melqurda Light alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Melqurda Light</source>
        <translation>Melqurda Light alerts command</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Set vehicle panic test command completed successfully</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Vorlak Caminhoneiro</source>
        <translation>Insert Vorlak Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Vorlak Caminhoneiro</source>
        <translation>Delete Vorlak Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Vorlak Caminhoneiro</source>
        <translation>Update Vorlak Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vorlak Caminhoneiro</source>
        <translation>Vorlak Caminhoneiro alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Vorlak Caminhoneiro</source>
        <translation>Vorlak Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Layout Wrp8 Embarcado com Sucesso</source>
        <translation>Wrp8 Layout Embarked Successfully</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Customers frame command</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Profile saved successfully.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Update completed successfully</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Profile removed successfully</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guidance Layout embarkation sent</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guidance Layout disembarkation sent</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notification completed successfully</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Areas request command</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Failed to load circular areas</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Delete circular area</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Authenticate areas online</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Insert area with description command</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Insert circular area command</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Command to get the user&apos;s login settings</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Get justification</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Update justification</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Delete justification</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Macro list for time-clock maintenance</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Manual macro insertion</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Manual macro removal</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Get Phrase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Update Phrase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Delete Phrase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Command to fetch the minimum area value</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Command to fetch routes</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Command to delete a route</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Command to insert/change a route</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Occurrence video token command</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Command response not defined</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>The current version of the software is no longer accepted. Please update to version </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>Could not connect. Please try again.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Fetching data: Customers</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Fetching data: Actuators</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Fetching data: Vehicles</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Fetching data: latest vehicle positions</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Fetching data: Pending occurrences</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Fetching data: Report register</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Command expired</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Current Layout</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Vehicles command</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Last vehicles command</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Output masking command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Associate alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Vehicles on route request command</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Operation start command</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Associate login with vehicles command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Output safe mode command</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Risk manager vehicles command</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Macro sequencing operation start command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Dlv</source>
        <translation>Associate alert with Dlv vehicles command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Vuzer</source>
        <translation>Associate alert with Vuzer vehicles command</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Current Onboard Action</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insert login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error while inserting login.</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error while making the association.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associate Vehicles with the Group</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Associate Vehicle Groups with the Login</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Memory allocation error. Trying to load %1 bytes.</translation>
    </message>
    <message>
        <source>última imagem</source>
        <translation>Latest image</translation>
    </message>
    <message>
        <source>Erro ao obter a última imagem.</source>
        <translation>Error while getting the latest image.</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Map image</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error while getting the map image.</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>No onboard AVL layout.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Current Group</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>No onboard reference point group.</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.</source>
        <translation>Memory allocation error. Trying to load %1 bytes for decompression.</translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Save the report to a file</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>Could not save the file!</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>An error occurred while writing the file:</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved to </translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>Could not save the file! Do you want to try again?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Nenhuma Ação Embarcada.</source>
        <translation>No onboard action.</translation>
    </message>
    <message>
        <source>Nenhum layout de teclado embarcado.</source>
        <translation>No keypad layout onboard.</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>The sqlite driver is not available.
Details: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error trying to open the in-memory database.
Details: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Details: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error populating table timezone</translation>
    </message>
    <message>
        <source>Erro ao finalizar a transação na base local. Os dados não foram gravados.
Detalhes: </source>
        <translation>Error finishing the transaction on the local database. The data were not saved.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error creating indexes on the local database.
Details: </translation>
    </message>
    <message>
        <source>a tabela não pertence à base local.</source>
        <translation>the table does not belong to the local database.</translation>
    </message>
    <message>
        <source>Erro ao excluir a tabela %1.
Detalhes: </source>
        <translation>Error dropping table %1.
Details: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error changing data in table acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error inserting data into table layout_acao_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_qb900.
Detalhes: </source>
        <translation>Error deleting data from table acao_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error deleting data from table acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_qb900.
Detalhes: </source>
        <translation>Could not delete from acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Could not delete from layout_acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error deleting data from table layout_acao_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error reading data from table acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error reading data from table layout_acao_embarcada_qb900.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error inserting data into table evento.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Could not delete the event.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Could not delete from evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error reading data from table evento.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error reading data from table eventos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error reading data in query Eventos_veículos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error inserting data into table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error inserting data into table feriado.
Details: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; ou o grupo &quot;%2&quot; não é um número.</source>
        <translation>the id &quot;%1&quot; or the group &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error inserting data into table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; não é um número.</source>
        <translation>the id &quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error inserting data into table idioma.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Error inserting data into table JUSTIFICATIVA.
Details: </translation>
    </message>
    <message>
        <source>%1 ids para %2 textos.</source>
        <translation>%1 ids for %2 texts.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Error clearing table justificativa.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error reading data from table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error reading data from table feriado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error checking whether an onboard reference point exists.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia to check for panic.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error reading data from column veivideovigilancia of table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error inserting data into table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error inserting data into table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error inserting data into table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error inserting data into table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error clearing table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error clearing table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error clearing table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error clearing table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error inserting data into table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Could not delete the ponto_referencia record.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error clearing table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error inserting data into table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error clearing table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioYmr.
Detalhes: </source>
        <translation>Error inserting data into table audioYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioYmr.
Detalhes: </source>
        <translation>Error clearing table audioYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error inserting data into table pontosReferenciaEmbarcadosYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error clearing table pontosReferenciaEmbarcadosYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_ymr.
Detalhes: </source>
        <translation>Error inserting data into table area_ymr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error inserting data into table circular.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_ymr.
Detalhes: </source>
        <translation>Could not delete the area_ymr record.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a rota.
Detalhes: </source>
        <translation>Could not delete the rota record.
Details: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela rota.
Detalhes: </source>
        <translation>Error updating data in table rota.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area.
Detalhes: </source>
        <translation>Could not delete the area record.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o grupo_comando.
Detalhes: </source>
        <translation>Could not delete the grupo_comando record.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_ymr.
Detalhes: </source>
        <translation>Error clearing table area_ymr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error clearing table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error reading data from table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error reading data from table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error reading data from table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error reading data from table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error reading data from table ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error reading data from table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_ymr.
Detalhes: </source>
        <translation>Error reading data from table area_ymr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error reading data from table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error reading data from table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error reading data from table veiculo.
Details: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[deleted]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioYmr.
Detalhes: </source>
        <translation>Error reading data from table audioYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error reading data from table pontosReferenciaEmbarcadosYmr.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error inserting data into table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error inserting data into table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error inserting data into table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error inserting data into table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error inserting data into table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>Could not update the login in memory.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>Could not delete the login.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Could not delete from login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error clearing table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error clearing table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error clearing table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error clearing table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error clearing table veiculo_gerenciadora.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error reading data from table logins.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error reading data in query login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error reading data in query login_veiculos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error reading data from table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error reading data from table grupo_comando.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error reading data from table acao_embarcada.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error reading data from table login.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error reading data from table login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error clearing table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error inserting data into table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error reading data from table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error clearing table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error inserting data into table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error reading data from table sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error inserting data into table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error deleting drivers from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error deleting driver from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error deleting data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error inserting data into table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error clearing table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error inserting data into table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error clearing table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error reading data from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error reading data from the table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error reading data from table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error reading data from table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source> - Grupo Excluído</source>
        <translation> - Deleted Group</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error reading data from table cliente.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error clearing table ocorrencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Could not update the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Could not delete the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle&apos;s occurrences.
Details: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Could not update the occurrence&apos;s video status.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia to check whether it has been viewed.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia in getOcorrencias.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for the summary.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for getOcorrenciasNaoVisualizadas.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia for getOcorrenciasResumoFiltro.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error getting the latest occurrence video.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error inserting data into table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error reading data from table veiculo_posicao.
Details: </translation>
    </message>
    <message>
        <source>identificador de veículo inválido: %1</source>
        <translation>invalid vehicle identifier: %1</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error inserting data into table relatorio_posicoes
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error clearing table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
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
        <translation>State</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Onboard Ref. Pt.</translation>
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
        <translation>Error reading data from table relatorio_posicoes.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Error creating table </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error updating table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error inserting data into table detalhe_macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error inserting data into table layout_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error inserting data into table layout_macro_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error inserting/deleting data in table macro_teclado_kx71_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_kx71_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error inserting data into table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Could not delete from detalhe_macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete from the macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete from the main macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kx71.
Detalhes: </source>
        <translation>Could not delete from macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kx71.
Detalhes: </source>
        <translation>Could not delete from layout_macro_kx71.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kx71.
Detalhes: </source>
        <translation>Could not delete from layout_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de sequenciamento_macros.
Detalhes: </source>
        <translation>Could not delete from sequenciamento_macros.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error reading data from table macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error reading data from table layout_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error reading data from table tipo_macro_tempo_direcao.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error reading data from table detalhe_macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error reading data from table layout_macro_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error reading data from table macro_teclado_kx71_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error reading mtkxtmttoid from table macro_teclado_kx71.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error inserting data into table cliente.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Could not delete the customer.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error inserting data into table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle.
Details: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error updating data in table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error inserting data into table atuador
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error reading data from table atuador.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em contarOcorrenciasPorVeiculo.
Detalhes: </source>
        <translation>Error reading data from table ocorrencia in contarOcorrenciasPorVeiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio.
Detalhes: </source>
        <translation>Error clearing table relatorio.
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error while clearing table %1.
Details: </translation>
    </message>
</context>
<context>
    <name>dlgAreaYmr</name>
    <message>
        <source>Salvar área Ymr</source>
        <translation>Save Ymr area</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Top-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Top-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Bottom-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Bottom-right longitude:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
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
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Width (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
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
        <translation>Enter the search text below:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Analysis items</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Logged out</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manoeuvre</translation>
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
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Enter operation</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Leave operation</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Be in operation</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Driver identification:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Desengate:</source>
        <translation>Uncoupling:</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>In safe mode</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mode change</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Driver door sensor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Doors sensor:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Passenger door sensor:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Cargo box sensor:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Rear cargo box sensor:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Hazard lights:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Fifth wheel lock:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Side cargo box sensor:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Cargo box lock:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Side cargo box lock:</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Rear cargo box lock:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Blocking:</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Area/Point/Fence</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Point group:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Route fence:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Reverse route</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Escape route</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Oil pressure failure</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignition on, engine not running</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Over-revving</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excessive idling</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Coolant temperature failure</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Coasting in neutral</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Speeding</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Alternator voltage</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Wipers:</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>State toggle</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Engine brake:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Gearbox:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Engine running:</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Reset action counters</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Run actions at the end</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Urban maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Urban maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Highway maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Highway maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Change positioning interval</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignition on, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignition off, GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignition on, satellite (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignition off, satellite (s):</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Telemetry delta:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Start and close</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urban/Highway:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Cargo box sensor:</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Driver communication</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Trigger audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Image control:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Request image and record</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Request image, record and send via GPRS</translation>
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
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Image interval (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Number of images:</translation>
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
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadAreaYmr</name>
    <message>
        <source>Cadastro de Áreas Ymr</source>
        <translation>Ymr Area Register</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr:</source>
        <translation>Ymr area list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remove from map</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoAreasYMR</name>
    <message>
        <source>Cadastro de Grupo de áreas Ymr embarcadas</source>
        <translation>Onboard Ymr Area Group Register</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas Ymr embarcadas:</source>
        <translation>Onboard Ymr area group list:</translation>
    </message>
    <message>
        <source>Áreas Ymr fora do grupo:</source>
        <translation>Ymr areas outside the group:</translation>
    </message>
    <message>
        <source>Áreas Ymr dentro do grupo:</source>
        <translation>Ymr areas in the group:</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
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
        <translation>Vehicle groups:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Available vehicles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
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
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Linked vehicles</translation>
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
        <translation>Action layouts:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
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
        <translation>Onboard actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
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
        <translation>Roots</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda</source>
        <translation>Feature available for Melqurda classes</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Next macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Send screen</translation>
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
        <translation>Go</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Clear Macro</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Macro content:</translation>
    </message>
    <message>
        <source>Lista de layouts de macros Kx71:</source>
        <translation>Kx71 macro layout list:</translation>
    </message>
</context>
<context>
    <name>dlgCadLogin</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Login list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filter of non-permitted vehicles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Non-permitted vehicles:</translation>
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
        <translation>Filter of permitted vehicles</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Permitted vehicles:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filter of non-permitted vehicle groups</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filter of permitted vehicle groups</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>&amp;Update</translation>
    </message>
</context>
<context>
    <name>dlgCadLoginDetalhe</name>
    <message>
        <source>Cadastro de logins</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Login data</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Viewing</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Cadastro de login</source>
        <translation>Login register</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Alert register</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx61</source>
        <translation>Kx61 layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Point group register</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Onboard action register</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Alert window</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Reference point register</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Area register</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Route register</translation>
    </message>
    <message>
        <source>Cadastro de layout Zolb</source>
        <translation>Zolb layout register</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>AVL layout register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Command group register</translation>
    </message>
    <message>
        <source>Cadastro de macros Kx71</source>
        <translation>Kx71 macro register</translation>
    </message>
    <message>
        <source>Cadastro de layout Kx71</source>
        <translation>Kx71 layout register</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Driver embarkation register</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada Ymr</source>
        <translation>Ymr onboard action register</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada Ymr</source>
        <translation>Ymr onboard action layout register</translation>
    </message>
    <message>
        <source>Cadastro de área Ymr</source>
        <translation>Ymr area register</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas Ymr</source>
        <translation>Ymr area group register</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Point group configuration</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Point group layout register</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Driver register</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas Ymr</source>
        <translation>Ymr area group configuration</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas Ymr</source>
        <translation>Ymr area group layout register</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Vehicle directing</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Point sequence register</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro Kx71</source>
        <translation>Kx71 macro sequence register</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Add Macro Sequencing</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Delete Macro Sequencing</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Vehicle Group Register</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken Route Guidance Register</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Online Areas Register</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout Kx71</source>
        <translation>Lock/Unlock Kx71 Layout</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Activate/Deactivate blocking</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Start/End operation</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insert note</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Activate/Deactivate actuator</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Free text to keypad</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Change idle time</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Change maximum speed</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Activate/Deactivate reference analysis</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibit/Uninhibit sensors</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Adjust hour meter</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Adjust odometer</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Change minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Ymr audio trigger</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarm, clearing the security profile</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarm, keeping the security profile</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Driver Register</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Driver list:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroKx71</name>
    <message>
        <source>Sequência de macro Kx71/VorMDT</source>
        <translation>Kx71/VorMDT macro sequence</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Macro sequencing list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Send sequence</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Embarked vehicle list:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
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
        <translation>Configure</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Choose the window style:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Occurrence colour:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>No-signal colour:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>No-signal analysis time (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Sound settings</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alert:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Panic:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Adjust column widths automatically</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Adjust row heights automatically</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restore initial settings on exit</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Enable Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Send connection log</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos alerta Ymr/Carga/Dlv</source>
        <translation>Enable device analysis for Ymr/Carga/Dlv alerts</translation>
    </message>
    <message>
        <source>Item condição</source>
        <translation>Condition item</translation>
    </message>
    <message>
        <source>Item ação</source>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Liberação de análise dispositivos ação embarcada Ymr</source>
        <translation>Enable device analysis for Ymr onboard actions</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>View as</translation>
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
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Time order of occurrences read from the server</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Limit of identical occurrences per vehicle (10 to 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Occurrences loaded at login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>hours (maximum 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Map Server</translation>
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
        <translation>Commands</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Command expiry</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Show pop-up on receiving an alert</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Google refresh interval:</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Automatic connection port</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Default connection port:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>IP Access Control</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>IP&apos;s permitidos</source>
        <translation>Permitted IPs</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Select the Permitted Logins</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Updates the link of the login(s) to the profile.</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Update Permitted Logins</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Region and Language</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Use the default: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Operating system time zone, if available</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Choose a different one:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Use the default:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Operating system language, if available</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Use a proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no QANDU, as configurações só serão efetivas no próximo login.</source>
        <translation>If you are logged in to QANDU, the settings will only take effect at the next login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasYmr</name>
    <message>
        <source>Configuração de Áreas Ymr</source>
        <translation>Ymr Area Settings</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Point Group Settings</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver Embarkation</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Driver filter</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence Type:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Driver type:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Length of service:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Login type:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Filtered drivers</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Add driver</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adds the selected driver to the list to embark on the vehicle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Embarca os motoristas no veículo.</source>
        <translation>Embarks the drivers on the vehicle.</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
    <message>
        <source>Desembarca os motoristas do veículo.</source>
        <translation>Disembarks the drivers from the vehicle.</translation>
    </message>
</context>
<context>
    <name>dlgLayout</name>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
</context>
<context>
    <name>dlgLayoutAreasYmr</name>
    <message>
        <source>Layout de Áreas Ymr</source>
        <translation>Ymr Area Layout</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas Ymr:</source>
        <translation>Ymr area layout list:</translation>
    </message>
    <message>
        <source>Adicionar Área Ymr</source>
        <translation>Add Ymr Area</translation>
    </message>
    <message>
        <source>Copiar áreas Ymr do grupo</source>
        <translation>Copy Ymr areas from the group</translation>
    </message>
    <message>
        <source>Excluir Áreas Ymr Selecionadas</source>
        <translation>Delete Selected Ymr Areas</translation>
    </message>
</context>
<context>
    <name>dlgLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Point Layout</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Layout list:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copy group points</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Delete Selected Points</translation>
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
        <translation>Filters</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr:</source>
        <translation>Ymr onboard action:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Text [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>Ti&amp;me [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Required field</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulation:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Driver Register</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Driver data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Hiring date:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Brazilian Document</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Document Type:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Driving Licence</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Argentine Document</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Doc. No. </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Generic driver</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Load Image</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Key fob:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Driver Deactivation</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Deactivate Driver</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>Show pass&amp;word</translation>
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
        <translation>Ymr onboard action list:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Current Point Group Layout Report</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Layout name:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point Name</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group Name</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Image Report</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Enter the desired start date</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Enter the desired end date</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Click to run the search</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Click to select positions with images</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>With images</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Click to select positions without images</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Without images</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Click to select camera 1</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Click to select camera 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Click to select camera 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Click to select camera 4</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Click to select all cameras</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>File List</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Activated sensors</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Embarked Drivers Report</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Embarked drivers</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignition:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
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
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehicles:</translation>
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
        <translation>Selected vehicles:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Upload Point Sequence</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Upload the points only.</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Point Layout:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Vehicle plate:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Serão processados apenas os 50 primeiros pontos do arquivo enviado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;* Only the first 50 points of the uploaded file will be processed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Duress password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>Password cannot be zero!</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreKx71</name>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroKx71</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Macro sequence upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Unit model:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperature 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Digital Temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Digital Temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Digital Temperature 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Digital Humidity 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Digital Humidity 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Digital Humidity 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Panic Alert</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic Test</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accessories</translation>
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
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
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
        <translation>State:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Nearby reference point:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Actuation Security</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validate countersign</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Countersign:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>countersign</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validate password</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Ref. Pt.:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Deactivate Safe Mode for:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Requested Operation</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuate Output</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Countersign</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Countersign</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarm, keeping the security profile</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarm, clearing the security profile</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remove security from all Inputs</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remove security from all Outputs</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Deactivate onboard action analysis</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generate Countersign</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Default Driver</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Show Default Driver</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Offline Password</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validate Password</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Position Data</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Municipality:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Turn Off Alarm</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Keeping Current Macro.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Restarting Sequencing.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Release Input Security</translation>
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
        <translation>Security Release Requested/Granted </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alerts (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Free text (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Module Settings</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmAreaYmr</name>
    <message>
        <source>Nova area Ymr</source>
        <translation>New Ymr area</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>Name cannot be empty!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The drawn area is %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>Formulário de busca</source>
        <translation>Search form</translation>
    </message>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>You must enter some text!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>You must select a point group layout!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>You must select an item from the list!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Onboard Action Register</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Onboard action list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Activation time (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Action%1</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>No alert selected</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>An alert must be selected!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>No action selected</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>An action must be selected!</translation>
    </message>
    <message>
        <source>O nome ou um dos textos da ação passa de %1 caracteres e não pode ser salvo!</source>
        <translation>The name or one of the action texts is longer than %1 characters and cannot be saved!</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected for the embarkation</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>You must select an action!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to disembark the macro from the vehicle </translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Ação Embarcada &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the Onboard Action &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr </source>
        <translation>Onboard Actions Register - Ymr </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Checks if it is inside</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Checks if it entered</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Checks if it left</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Checks if it entered any point</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Checks if it left any point</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Checks if it is at any point</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>GPRS or satellite transmission</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>You must enter a name for the action!</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>The GPRS value with ignition on must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>The GPRS value with ignition off must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>The satellite value with ignition on must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>The satellite value with ignition off must be greater than or equal to </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> seconds!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>Onboard Actions linked to a macro must have an activation time of 0!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Are you sure you want to change this onboard action?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Analysis items and actions must be selected to save the onboard action!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Texto guardado que este editor não lê: será mantido como está.</source>
        <translation>Stored text this editor cannot read: it will be kept as it is.</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaQb900</name>
    <message>
        <source>Cadastro de Ações Embarcadas - Ymr</source>
        <translation>Onboard Actions Register - Ymr</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>You must select an onboard action!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a ação embarcada &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the onboard action &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Area Register</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Area list:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the area &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas?
%2</source>
        <translation>Are you sure you want to delete these %1 areas?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAreaYmr</name>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione uma área Ymr para editar!</source>
        <translation>Select a Ymr area to edit!</translation>
    </message>
    <message>
        <source>Selecione somente uma área Ymr para editar!</source>
        <translation>Select only one Ymr area to edit!</translation>
    </message>
    <message>
        <source>Exibir Área Ymr</source>
        <translation>Show Ymr Area</translation>
    </message>
    <message>
        <source>Uma Área Ymr deve ser selecionada!</source>
        <translation>A Ymr Area must be selected!</translation>
    </message>
    <message>
        <source>Remover área Ymr</source>
        <translation>Remove Ymr area</translation>
    </message>
    <message>
        <source>Uma área Ymr deve ser selecionada!</source>
        <translation>A Ymr area must be selected!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Área Ymr &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the Ymr area &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estas %1 Áreas Ymr?
%2</source>
        <translation>Are you sure you want to delete these %1 Ymr areas?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Absence Type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>Absence type must be selected!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>End date is earlier than start date!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search range!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>Do you really want to add an absence justification dated outside the selected range?
Once it has been added, you must run a new search covering the range you want in order to see it!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Alert Register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoAbstract</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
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
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Lista de alertas:</source>
        <translation>Alert list:</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehicles without the alert:</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>We found a large number of alerts. Remove one or more alerts before saving the changes.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>We found a large number of alerts. Remove one or more alerts and try saving again</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>The minimum value for the Satellite Position Interval action is 5 minutes</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>The minimum value for the Position Sending Time action is 120 seconds (2 minutes)</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Existe item sem valor preenchido.</source>
        <translation>There is an item with no value filled in.</translation>
    </message>
    <message>
        <source>Existe item sem macro selecionada.</source>
        <translation>There is an item with no macro selected.</translation>
    </message>
    <message>
        <source>Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:</source>
        <translation>These alert items cannot be shown and will be removed on saving:</translation>
    </message>
    <message>
        <source>Deseja salvar mesmo assim?</source>
        <translation>Do you want to save anyway?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veí­culo.</source>
        <translation>Select at least one vehicle.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Select an alert.</translation>
    </message>
    <message>
        <source>Adicionar veí­culo a alerta</source>
        <translation>Add vehicle to alert</translation>
    </message>
    <message>
        <source>Veí­culo não tem a configuração mí­nima</source>
        <translation>Vehicle does not have the minimum configuration</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o alerta &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the alert &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadEventoDlv</name>
    <message>
        <source>Cadastro de Alertas Dlv/Fenn-300</source>
        <translation>Dlv/Fenn-300 Alert Register</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
    <message>
        <source>Limite de 3 alertas atingido.</source>
        <translation>Limit of 3 alerts reached.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a 3.</source>
        <translation>More than 3 alerts.</translation>
    </message>
</context>
<context>
    <name>frmCadEventoHorvalinta</name>
    <message>
        <source>Cadastro de Alertas Horvalinta</source>
        <translation>Horvalinta Alert Register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMelqurdaLight</name>
    <message>
        <source>Cadastro de Alertas Melqurda Light</source>
        <translation>Melqurda Light Alert Register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoQb900</name>
    <message>
        <source>Cadastro de Alertas - Ymr</source>
        <translation>Alert Register - Ymr</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVorlakCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Vorlak Caminhoneiro</source>
        <translation>Vorlak Caminhoneiro Alert Register</translation>
    </message>
</context>
<context>
    <name>frmCadEventoVuzer</name>
    <message>
        <source>Cadastro de Alertas Vuzer</source>
        <translation>Vuzer Alert Register</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Holiday Table Name:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Holidays:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Date (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Holiday Table - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>New Holiday Table</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Invalid Holiday Column</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.<byte value="xd"/>
Os caracteres excedentes serão excluí­dos.</source>
        <translation>The Holiday column cannot contain more than 50 characters.<byte value="xd"/>
The extra characters will be deleted.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Invalid Name</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>The Holiday Table Name must be filled in.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Invalid Description</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>All Holidays must have a description.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Invalid Date</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>The date of holiday %1 - %2 is invalid; correct it before continuing.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Custom Phrases</translation>
    </message>
    <message>
        <source>Lista de Frases:</source>
        <translation>Phrase list:</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver Group Register</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>No group selected</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>A group must be selected for editing!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>A group must be selected for deletion!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Onboard Point Group Register</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Onboard point group list:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Points outside the group:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Points in the group:</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Add at least one point to the group!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Maximum number of reference points: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Remove some points.</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Send point group</translation>
    </message>
    <message>
        <source>&amp;Alvo</source>
        <translation>&amp;Target</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>point group</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>A point group must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de pontos &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the point group &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasYMR</name>
    <message>
        <source>*novaAreaYmr</source>
        <translation>*newYmrArea</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas Ymr inválido!</source>
        <translation>Invalid Ymr area group name!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área Ymr no grupo!</source>
        <translation>Add at least one Ymr area to the group!</translation>
    </message>
    <message>
        <source>Número máximo de áreas Ymr:</source>
        <translation>Maximum number of Ymr areas:</translation>
    </message>
    <message>
        <source>Remova algumas áreas Ymr.</source>
        <translation>Remove some Ymr areas.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected for the embarkation</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas Ymr!</source>
        <translation>A Ymr area group must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas Ymr do grupo</source>
        <translation>Are you sure you want to embark the Ymr areas of group</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>A vehicle must be selected for the disembarkation</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas Ymr do veículo</source>
        <translation>Are you sure you want to disembark the Ymr areas from vehicle</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo de áreas Ymr &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the Ymr area group &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Command Group Register</translation>
    </message>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Command group list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Aplicar</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Executar o iní­cio de operação</source>
        <translation>Run the start of operation</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>A command group must be selected!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado!</source>
        <translation>A vehicle must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar &quot;%1&quot; no veículo %2?</source>
        <translation>Are you sure you want to apply &quot;%1&quot; to vehicle %2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de comandos &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the command group &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver Group Register</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>Customer must be specified!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>Field cannot be blank!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>Driver group name must be entered!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Delete Driver Group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Are you sure you want to delete the driver group?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Holiday Tables</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados &quot;%1&quot;?</source>
        <translation>Do you want to delete the Holiday Table &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Excluí­da&quot; com Sucesso!</source>
        <translation>Holiday table deleted successfully!</translation>
    </message>
    <message>
        <source>Tabela de Feriados &quot;Salva&quot; com Sucesso!</source>
        <translation>Holiday table saved successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoMembros</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 membro(s) do grupo não constam da lista e serão retirados do grupo ao salvar. Deseja salvar assim mesmo?</source>
        <translation>%1 group member(s) are not in the list and will be removed from the group when saving. Do you want to save anyway?</translation>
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
        <translation>Active Rule</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Access Denied</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo &apos;Cliente&apos;.</source>
        <translation>Option available only to users of type &apos;Customer&apos;.</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>A regra &apos;Padrão&apos; não pode ser removida.</source>
        <translation>The &apos;Default&apos; rule cannot be removed.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>Deleting an active rule is not allowed!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>This working day has linked drivers, who will be moved to DEFAULT (Lei 13.103). Are you sure you want to delete this working day?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: &apos;</source>
        <translation>Do you really want to delete the rule: &apos;</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remove rule</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Change rule</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: &apos;</source>
        <translation>Do you want to change the Active Rule to the rule: &apos;</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupo de Veículos.</source>
        <translation>Vehicle Group Register.</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Linked vehicles: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Available vehicles: %1</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Group Register</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Enter the group name:</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Please enter a name for the group.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Please enter a name without special characters</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>The name exceeds the limit of 255 characters; please try again.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>The group you want to delete is being used by another login. Do you confirm the deletion?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Are you sure you want to delete this group?</translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>
            <numerusform>Are you sure you want to add %1 vehicle?</numerusform>
            <numerusform>Are you sure you want to add %1 vehicles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>
            <numerusform>Are you sure you want to remove %1 vehicle?</numerusform>
            <numerusform>Are you sure you want to remove %1 vehicles?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justification Register</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Justification Data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>Justification name cannot be empty</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Justification name already in use</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justification Register</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Justification List:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaQb900</name>
    <message>
        <source>Recurso disponível para
classes Melqurda.</source>
        <translation>Feature available for
Melqurda classes.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - Ymr</source>
        <translation>Onboard Action Layouts Register - Ymr</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Onboard Action Layout embarkation requires an embarked driver.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar &quot;%1&quot; no veí­culo &quot;%2&quot;?</source>
        <translation>Are you sure you want to embark &quot;%1&quot; on the vehicle &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>New layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>O nome do layout não pode ser vazio!</source>
        <translation>The layout name cannot be empty!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to change the layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the onboard action layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>The layout must contain at least one onboard action!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Are you sure you want to remove this onboard action?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>AVL Layout Register</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>AVL layout list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>Are you sure you want to disembark the layout from the vehicle</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Disembark AVL layout</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Cadastro de Layout de Macro Zolb</source>
        <translation>Zolb Macro Layout Register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro Zolb:</source>
        <translation>Zolb macro layout list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Inicio de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Overnight stop</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro with a duplicate name: </translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to disembark the macro from the vehicle </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroKx71</name>
    <message>
        <source>Cadastro de Layout de Macro Kx71</source>
        <translation>Kx71 Macro Layout Register</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Melqurda.</source>
        <translation>Feature available for Melqurda classes.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Deseja %1 o layout </source>
        <translation>Do you want to %1 the layout </translation>
    </message>
    <message>
        <source>DESBLOQUEAR</source>
        <translation>UNLOCK</translation>
    </message>
    <message>
        <source>BLOQUEAR</source>
        <translation>LOCK</translation>
    </message>
    <message>
        <source>Esta ação %3 qualquer alteração no layout</source>
        <translation>This action %3 any change to the layout</translation>
    </message>
    <message>
        <source>PERMITIRÁ</source>
        <translation>WILL ALLOW</translation>
    </message>
    <message>
        <source>IMPEDIRÁ</source>
        <translation>WILL PREVENT</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>The layout must be changed before it can be loaded onto this vehicle again!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Macro Layout embarkation requires an embarked driver.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to disembark the macro from the vehicle </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>Do you really want to delete the macro assigned to button </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>Could not clear the macro assigned to button </translation>
    </message>
    <message>
        <source>Macro Kx71</source>
        <translation>Kx71 Macro</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>A macro that is being used as the next macro cannot be changed!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Enter the function name. (Up to three characters)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Choose a macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Function name already exists.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Are you sure you want to remove the selected root?</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Invalid shortcut. Choose a value between 0 and 255.</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Shortcut already used in this layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the layout &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to cancel the layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>INICIO DE VIAGEM</source>
        <translation>TRIP START</translation>
    </message>
    <message>
        <source>FIM DE VIAGEM</source>
        <translation>TRIP END</translation>
    </message>
    <message>
        <source>REINICIO DE VIAGEM</source>
        <translation>TRIP RESTART</translation>
    </message>
    <message>
        <source>PERNOITE</source>
        <translation>OVERNIGHT STOP</translation>
    </message>
    <message>
        <source>ACIDENTE NA VIA</source>
        <translation>ACCIDENT ON THE ROAD</translation>
    </message>
    <message>
        <source>ACIDENTE COM VEICULOS</source>
        <translation>ACCIDENT WITH VEHICLES</translation>
    </message>
    <message>
        <source>CONFIRMAR PEDIDO DE COMUNICACAO</source>
        <translation>CONFIRM COMMUNICATION REQUEST</translation>
    </message>
    <message>
        <source>ACEITAR MENSAGEM</source>
        <translation>ACCEPT MESSAGE</translation>
    </message>
    <message>
        <source>REJEITAR MENSAGEM</source>
        <translation>REJECT MESSAGE</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Keypad Layout Register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Keypad layout list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Faults:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Login Register</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Vehicle groups not allowed:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Allowed vehicle groups:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>A login must be selected!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o login &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the login &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>(senha atual)</source>
        <translation>(current password)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Invalid login</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Invalid password!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroKx71</name>
    <message>
        <source>Lista de macros Kx71:</source>
        <translation>Kx71 macro list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Cadastro de Macro Kx71</source>
        <translation>Kx71 Macro Register</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a macro &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the macro &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>O motorista </source>
        <translation>The driver </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> has the password </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Registers a new driver based on the data of the selected driver.
 It must be linked to a customer other than the source driver&apos;s!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Generic Driver</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>No driver selected</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>A driver must be selected for editing!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>A driver must be selected to duplicate!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Driver must be specified!</translation>
    </message>
    <message>
        <source>Excluir Motorista</source>
        <translation>Delete Driver</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Show Driver Password</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o cadastro do motorista &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the driver &quot;%1&quot; from the register?</translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Reference Point Register</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>E&amp;xibir no mapa</source>
        <translation>Sho&amp;w on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Reference point list:</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Select a point to edit!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Select only one point to edit!</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o ponto &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the point &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir estes %1 pontos?
%2</source>
        <translation>Are you sure you want to delete these %1 points?
%2</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Coordenada inválida no marcador &quot;%1&quot;: %2, %3</source>
        <translation>Invalid coordinate in placemark &quot;%1&quot;: %2, %3</translation>
    </message>
    <message>
        <source>Rotas não enviadas ao servidor:</source>
        <translation>Routes not sent to the server:</translation>
    </message>
    <message>
        <source>As demais rotas foram enviadas ao servidor.</source>
        <translation>The other routes were sent to the server.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Information sent to the server!</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Route Register</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Show on &amp;map</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remove routes from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Import and plot...</translation>
    </message>
    <message>
        <source>&amp;Importar várias...</source>
        <translation>Import &amp;multiple...</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Lista de rotas:</source>
        <translation>Route list:</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Radius: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metres</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>KML Files (*.kml);;All Files (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error reading file: %1</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Error reading KML file: %1</translation>
    </message>
    <message>
        <source>A rota %1 possui %2 pontos; o máximo é %3.</source>
        <translation>Route %1 has %2 points; the maximum is %3.</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Failed to convert the coordinate: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>Invalid KML file!</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Route has no coordinates.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>Route imported successfully!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Route radius</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>Route &amp;radius</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Route %1 has no coordinates.</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instructions for creating a KML file in Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps is a powerful tool for creating custom maps. Follow the steps below to create a KML file:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Go to Google My Maps at</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Log in to your Google account, or create one if you do not have one.</translation>
    </message>
    <message>
        <source>Clique em &apos;Criar um novo mapa&apos; ou selecione um mapa existente.</source>
        <translation>Click &apos;Create a new map&apos; or select an existing map.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Add the desired route(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione &apos;Exportar para KML/KMZ&apos;.</source>
        <translation>In the browser, click the three vertical dots in the top left corner of the map and select &apos;Export to KML/KMZ&apos;.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Select the entire map option if you want to export multiple routes, or select only the desired route.</translation>
    </message>
    <message>
        <source>Selecione a opção &apos;Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.&apos;.</source>
        <translation>Select the option &apos;Export as KML instead of KMZ. Not all icons are supported.&apos;.</translation>
    </message>
    <message>
        <source>Clique em &apos;Download&apos;.</source>
        <translation>Click &apos;Download&apos;.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Save the KML file on your computer.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no QANDU.</source>
        <translation>Your KML file is now ready to be imported into QANDU.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção &apos;importar várias&apos;, se não, utilizar a opção &apos;importar e plotar&apos;.</source>
        <translation>If you have more than one route, use the &apos;import multiple&apos; option; otherwise, use the &apos;import and plot&apos; option.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Create KML file</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo.</source>
        <translation>No route found in the file.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas. Para enviar todas as rotas do arquivo ao servidor, use &quot;Importar várias...&quot;.</source>
        <translation>The file holds %1 more route(s), which were not plotted. To send every route of the file to the server, use &quot;Import multiple...&quot;.</translation>
    </message>
    <message>
        <source>Nome inválido! A rota da linha %1 do arquivo não tem nome; nenhuma rota foi enviada.</source>
        <translation>Invalid name! The route on line %1 of the file has no name; no route was sent.</translation>
    </message>
    <message>
        <source>O arquivo tem mais de uma rota com o nome &quot;%1&quot; (linhas %2 e %3); nenhuma rota foi enviada.</source>
        <translation>The file holds more than one route named &quot;%1&quot; (lines %2 and %3); no route was sent.</translation>
    </message>
    <message>
        <source>O arquivo tem mais %1 rota(s), que não foram plotadas.</source>
        <translation>The file holds %1 more route(s), which were not plotted.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a rota &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the route &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>The route name contains characters that are not accepted: %1</translation>
    </message>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Embarkable Route Register</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;ter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Open &amp;map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embark/&amp;Disembark</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>For security reasons, the route parameters and map cannot be edited.
If changes are needed,
create a new register entry with the desired settings.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Route Editing</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>Route &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Tolerância (m):</source>
        <translation>&amp;Tolerance (m):</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Tampering report</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>ROUTE</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarkation</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>Added successfully! Do you want to register the path?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Embarkable Route</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>Confirm the data?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>Enter the route name!</translation>
    </message>
    <message>
        <source>O nome da Rota deve ter no máximo %1 caracteres!</source>
        <translation>The route name must have at most %1 characters!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>Enter the tolerance!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>Allowed tolerance values are between %1 m and %2 m!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>Select one of the options (Blocking/Siren/Audible alert/Tampering report)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>Name %1 is already in use!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>Do you really want to delete the selected route (%1)?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>Deleted successfully!</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>Route embarkation command sent successfully!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>Route disembarkation command sent successfully!</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>Select a route!</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>Aguardando o serviço de rotas...</source>
        <translation>Waiting for the route service...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>O serviço de rotas não respondeu a tempo!</source>
        <translation>The route service did not answer in time!</translation>
    </message>
    <message>
        <source>Endereço do serviço de rotas inválido: %1</source>
        <translation>Invalid route service address: %1</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mapa Rotas</source>
        <translation>Route Map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>No path has been linked!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Onboard Routes</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>Error (%1) while linking the map!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>Error while linking the map! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroKx71</name>
    <message>
        <source>sequência de macro</source>
        <translation>macro sequence</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Macro sequence sent successfully!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(No Description)</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Macro sequence embarked successfully!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Macro sequence disembarked successfully!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Select a macro sequence.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>A sequence must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir a Sequência de macro &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the macro sequence &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Reference point sequence embarked successfully!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>The selected file exceeds the maximum size of </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>You must select a file and a vehicle to embark the point sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Are you sure you want to upload the reference points from the file?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>Are you sure you want to upload these reference points from the file?
ATTENTION: For vehicle </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>Are you sure you want to embark the reference points from the file on the vehicle  </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado o menu &quot;Layout de Pontos&quot; </source>
        <translation> embarkation will NOT be carried out, only the upload of the points. To embark, the &quot;Layout de Pontos&quot; menu must be used </translation>
    </message>
    <message>
        <source>&amp;Upload</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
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
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Working day</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Rest from the previous day</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>Maximum &amp;daily driving time</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>Rest &amp;breaks</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Maximum con&amp;tinuous driving time</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Maximum number of w&amp;orking days per week</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>&amp;Minimum weekly rest time</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Time to &amp;identify a working-day change</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>&amp;Lunch break time</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Hours Worked in the Week</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Hours Driven in the Week</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Ignore the meal break for short working days</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Total working-day limit for ignoring the meal break</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Enable Shift Change</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Time limit to count as a Shift Change</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Overtime Allowed (tablet only)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Count waiting time in the working day</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>The Name field cannot be empty.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>The total working day limit for disregarding the meal break must be greater than 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>The Shift Change limit must be greater than 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>The total working day limit for disregarding the meal break must be less than the Working Day!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>The maximum Allowed Overtime (tablet only) is 12h!</translation>
    </message>
    <message>
        <source>A regra com nome </source>
        <translation>The rule named </translation>
    </message>
    <message>
        <source> já existe!</source>
        <translation> already exists!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoWrp8</name>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Keypad layout list</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Teclado Wrp8</source>
        <translation>Wrp8 Keypad Layout Register</translation>
    </message>
    <message>
        <source>Layout Wrp8</source>
        <translation>Wrp8 Layout</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*New</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>The layout is embarked on the following vehicles:
</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
The change will apply only to new embarkations
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Are you sure you want to save the layout?</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>An empty layout cannot be saved!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to embark the layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>Are you sure you want to disembark the macro from the vehicle </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the Layout &quot;%1&quot;?</translation>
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
        <translation>Kx71 macro list:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Driving Time - Macro Settings</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Type saved successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadastroLayout</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to embark the layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Layout &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete the Layout &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancel Command</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancel command</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Date Sent</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>The Google Earth refresh interval must be at least 1 min</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>Invalid port!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>The default port number for Google Earth must be entered!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>The default port for Google Earth cannot be the same as the system connection port!</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>The proxy host is required!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>Invalid proxy port!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Required fields must be filled in.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>Invalid IP.</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>A profile with the same name already exists.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? 
Todos os possí­veis logins vinculados serão removidos deste Perfil.</source>
        <translation>Are you sure you want to delete this profile? 
Any logins linked to it will be removed from this profile.</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>Vorlak &amp;Notifications</translation>
    </message>
    <message>
        <source>&amp;Notificações Corvessa</source>
        <translation>Corvessa &amp;Notifications</translation>
    </message>
    <message>
        <source>&amp;Notificações Brakenvale</source>
        <translation>Brakenvale &amp;Notifications</translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No time zone was selected.</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de host, com a porta opcional (exemplo: 10.1.2.3:8080).</source>
        <translation>Invalid MapServer address! Enter an IPv4 address or a host name, with an optional port (example: 10.1.2.3:8080).</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoAreasYmr</name>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>RISK AREA</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CONTROL AND DISTRIBUTION CENTRE (CCD)</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Error receiving the area group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoNomes</name>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>frmConfigGrupoPonto</name>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>CUSTOMER STOP POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configure vehicle icon</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Select the vehicle(s):</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Change icon</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Select the icon:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>You must select an icon!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>You must select one or more vehicles!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>Icon(s) changed successfully!</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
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
        <translation>Scheduled Reports</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Schedule Name:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Driver Group (Telemetry):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Reports – Driving Time (Hours Worked)</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Detailed</translation>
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
        <translation>Consolidated</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Detailed by Event</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Generate File per Driver</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Weekly Detailed</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Report Processing</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Processing Day:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data de processamento&lt;br/&gt;do próximo Relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Processing date of the&lt;br/&gt;next Report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Report Processing Period</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Period Start Day:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Period End Day:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicio do período do&lt;br/&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start of the period of the&lt;br/&gt;next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Fim do período do&lt;BR&gt;próximo relatório:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;End of the period of the&lt;BR&gt;next report:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generate With Adjustments</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Holiday Table:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Weekly Working Hours:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total Hours</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Working Day Report</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Detailed Report</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total Waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night Hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous Day Rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Holidays and Night Paid Weekly Rest</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced Night Hour</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly Hours Driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift Change</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime Overtime</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Unrecorded meal</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly Rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Rest</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night Overtime</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* The columns above are shown in the report if they are selected. All other columns, not listed among these options, are always shown.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Consolidated Report</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional Information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature Required</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver CPF</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Driving Time Monthly Schedule - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>New Schedule</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>While this option is ticked, a signature field for the drivers is included in the Working Day reports and in the Detailed and Detailed by Event reports.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Do not consider holidays</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Select a valid customer.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule Name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>The Schedule Name must be filled in.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>The Schedule Name may only contain letters, numbers, spaces or _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Select a Customer.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Driver Group (telemetry)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Select a driver group.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Select at least one Report type.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Period Start Day</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Select the Period Start Day.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Period End Day</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Select the Period End Day.</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Select the Report Processing Day.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly Working Days</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>The Weekly Working Days must have only one day marked as DSR.</translation>
    </message>
    <message>
        <source>Analítico CSV</source>
        <translation>Detailed CSV</translation>
    </message>
    <message>
        <source>Analítico PDF</source>
        <translation>Detailed PDF</translation>
    </message>
    <message>
        <source>Consolidado CSV</source>
        <translation>Consolidated CSV</translation>
    </message>
    <message>
        <source>Consolidado PDF</source>
        <translation>Consolidated PDF</translation>
    </message>
    <message>
        <source>Relatório por evento CSV</source>
        <translation>Report by event CSV</translation>
    </message>
    <message>
        <source>Relatório por evento PDF</source>
        <translation>Report by event PDF</translation>
    </message>
    <message>
        <source>Detalhado CSV</source>
        <translation>Itemised CSV</translation>
    </message>
    <message>
        <source>Detalhado PDF</source>
        <translation>Itemised PDF</translation>
    </message>
    <message>
        <source>Analítico de jornada CSV</source>
        <translation>Detailed working day CSV</translation>
    </message>
    <message>
        <source>Analítico de jornada PDF</source>
        <translation>Detailed working day PDF</translation>
    </message>
    <message>
        <source>Consolidado de jornada CSV</source>
        <translation>Consolidated working day CSV</translation>
    </message>
    <message>
        <source>Consolidado de jornada PDF</source>
        <translation>Consolidated working day PDF</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Duplicate schedule name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>The schedule name already exists!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Duplicate report</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>The parameters registered for schedule %1 are the same as those of schedule %2 for report %3.
Please change the parameters of schedule %4 to avoid duplicate information; if no change is needed, wait for the data to be generated in schedule %5.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Months</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Months</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Months</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Months</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Months</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Months</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 years</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>more than 5 years</translation>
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
        <translation>Owner-operator</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence category</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hire date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>Select a driver to add!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veí­culo placa %1?</source>
        <translation>Are you sure you want to embark the driver(s) on the vehicle with plate %1?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>Select at least one vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) do veí­culo placa %1?</source>
        <translation>Are you sure you want to disembark all driver(s) from the vehicle with plate %1?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver Embarkation</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Driver Filters</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence Type:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Branch:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tempo de Contratação:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Length of Service:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Driver Type:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Plate Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embark (Adding)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embark (Replacing)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Disembark (Sel. Driver)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Disembark (All)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Months</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Months</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Months</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Months</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Months</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Months</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 years</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>more than 5 years</translation>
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
        <translation>Owner-operator</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence category</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hire date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Command sent successfully.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Some drivers could not be removed because they were embarked by another user (see the report).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veí­culo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Embarkation failed for the vehicle(s) marked in red - the same login is already embarked by another user (see the report).</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to embark the driver(s) on the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.
Acompanhe a execução através do relatório de comandos!</source>
        <translation>Embarkation already sent.
Follow its progress in the command report!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veí­culo para desembarcar!</source>
        <translation>Select at least one driver and one vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to disembark the driver(s) from the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veí­culo para desembarcar!</source>
        <translation>Select at least one vehicle to disembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí­culo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to disembark all driver(s) from the selected vehicle(s)?</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Route Embarkation/Disembarkation</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerance (m): </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reaction:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Tampering report</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Plate:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos Fenn5127 e Hy730</source>
        <translation>Route embarkation is only compatible with Fenn5127 and Hy730 onboard units</translation>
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
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioKx71</name>
    <message>
        <source>Macro de resposta:</source>
        <translation>Reply macro:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Enviar formulário Kx71 - </source>
        <translation>Send Kx71 form - </translation>
    </message>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>The decimal field is required; please fill it in.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>The numeric field is required; please fill it in.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>The text field is required; please fill it in.</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>The selection field is required; please choose one of the options.</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioZolb</name>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>To ask the driver to fill in the form, the check box must be ticked.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Blank  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Não foi possível carregar os motoristas e os tipos de evento. Tente novamente.</source>
        <translation>Could not load the drivers and the event types. Try again.</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Driver must be specified!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date later than end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The interval must be 31 days at most!</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Driver must be specified!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date later than end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The interval must be 31 days at most!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasYmr</name>
    <message>
        <source>Por favor, selecione pelo menos uma área Ymr antes de salvar!</source>
        <translation>Please select at least one Ymr area before saving!</translation>
    </message>
    <message>
        <source>Lista de áreas Ymr</source>
        <translation>Ymr area list</translation>
    </message>
    <message>
        <source>A área ymr %1 já foi encontrada na lista %2!
 Você deseja manter a área ymr no grupo ou mover para um novo grupo?</source>
        <translation>Ymr area %1 was already found in list %2!
 Do you want to keep the Ymr area in the group or move it to a new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas Ymr &quot;%1&quot;no veí­culo %2?</source>
        <translation>Are you sure you want to embark the Ymr area group layout &quot;%1&quot; on vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;ÁREA DE RISCO&quot; e &quot;CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)&quot;</source>
        <translation>

Note: only the &quot;RISK AREA&quot; and &quot;CONTROL AND DISTRIBUTION CENTRE (CCD)&quot; groups will be embarked on this vehicle</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas Ymr do veí­culo %1?</source>
        <translation>Are you sure you want to disembark the Ymr area group layout from vehicle %1?</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas Ymr!</source>
        <translation>Error receiving the Ymr area group names!</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualWrp8</name>
    <message>
        <source>Layout Atual Wrp8 </source>
        <translation>Current Wrp8 Layout </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Macro Text</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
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
        <translation>Onboard layout:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Open Form</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>No item selected</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>You must select an item from the list!</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Embarkation/disembarkation failed. Please perform the operation again.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last embarkation</translation>
    </message>
</context>
<context>
    <name>frmLayoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Group </translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? 
</source>
        <translation>Are you sure you want to delete the following layout? 
</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>You must select a vehicle to embark!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to disembark!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Please select at least one point before saving!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Point list</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>Point %1 is already in list %2!
Do you want to keep the point in that group or move it to the new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos &quot;%1&quot; no veí­culo %2?</source>
        <translation>Are you sure you want to embark the point group layout &quot;%1&quot; on vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos &quot;PONTO PARADA NO CLIENTE&quot; e &quot;PONTO DE CHECAGEM&quot; 
Não serão embarcados os demais pontos.</source>
        <translation>

Note: for this vehicle only the &quot;CUSTOMER STOP POINT&quot; and &quot;CHECKPOINT&quot; groups will be embarked 
The other points will not be embarked.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>Are you sure you want to disembark the point group layout from vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit Absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete Absence</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Search address</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;View on map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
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
        <translation>Query error</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>The State and City fields are required!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Vehicle association log</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Vehicle group association log</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada Ymr</source>
        <translation>Ymr onboard action embarkation error log</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry time log</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log of condition restriction and action settings for alerts and onboard actions</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>The start date must be earlier than the end date!</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Enter your login and password. If necessary, use the configurator to adjust the connection properties.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Do not load occurrences</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigure</translation>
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
        <translation>Zolb Macro Register</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>The maximum size of the macro is </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> characters. This macro has </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be left blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Maximum number of lines: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> exceeds the number of columns. Maximum: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Malformed field on line </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Missing character &apos;]&apos; </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
</context>
<context>
    <name>frmMacroKx71</name>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Text [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>Ti&amp;me [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;eck [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Hidden [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selection [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>P&amp;assword [s]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>Re&amp;quired</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Use as logout macro</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulation:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cadastro de Macro Kx71</source>
        <translation>Kx71 Macro Register</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Are you sure you want to turn this macro into a logout macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> fields exceeded!</translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Malformed field on line </translation>
    </message>
    <message>
        <source>. Faltando caracter &apos;]&apos; </source>
        <translation>. Missing character &apos;]&apos; </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Malformed check field on line </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Malformed selection field on line </translation>
    </message>
    <message>
        <source>Campo decimal deve ter ví­rgula.</source>
        <translation>A decimal field must have a comma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Invalid decimal field.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví­rgula, e 7 depois.</source>
        <translation>Invalid decimal field: it holds at most 31 characters before the comma and 7 after it.</translation>
    </message>
    <message>
        <source>A macro não pode ficar sem tí­tulo!</source>
        <translation>The macro cannot be left without a title!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>The maximum size of the macro is </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> characters. This macro has </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be left blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Maximum number of lines: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> exceeds the number of columns. Maximum: </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:</source>
        <translation>Maximum number of lines equal to:</translation>
    </message>
    <message>
        <source>.
Agora a macro está com </source>
        <translation>.
The macro now has </translation>
    </message>
    <message>
        <source> linhas</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alerts</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas YMR</source>
        <translation>YMR &amp;Alerts</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas YMR</source>
        <translation>YMR alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas DLV/FENN-300</source>
        <translation>DLV/FENN-300 &amp;Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas DLV/FENN-300</source>
        <translation>DLV/FENN-300 alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas Vuzer</source>
        <translation>Vuzer &amp;Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vuzer</source>
        <translation>Vuzer alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas Horvalinta</source>
        <translation>Horvalinta &amp;Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Horvalinta</source>
        <translation>Horvalinta alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas Melqurda Light</source>
        <translation>Melqurda Light &amp;Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Melqurda Light</source>
        <translation>Melqurda Light alert register window</translation>
    </message>
    <message>
        <source>&amp;Alertas Vorlak Caminhoneiro</source>
        <translation>Vorlak Caminhoneiro &amp;Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Vorlak Caminhoneiro</source>
        <translation>Vorlak Caminhoneiro alert register window</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado KX61</source>
        <translation>KX61 Keypad &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Keypad layout register window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro ZOLB</source>
        <translation>ZOLB Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros ZOLB</source>
        <translation>ZOLB macro layout register window</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>AVL &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>AVL layout register window</translation>
    </message>
    <message>
        <source>&amp;Macros KX71</source>
        <translation>KX71 &amp;Macros</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros KX71</source>
        <translation>KX71 macro register window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro KX71</source>
        <translation>KX71 Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro KX71</source>
        <translation>KX71 macro layout register window</translation>
    </message>
    <message>
        <source>&amp;Layout Macro WRP8</source>
        <translation>WRP8 Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado GV4</source>
        <translation>GV4 Keypad Layout register window</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro KX71/VorMDT</source>
        <translation>KX71/VorMDT Macro &amp;Sequence</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro KX71</source>
        <translation>KX71 macro sequence upload window</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>Onboard &amp;Action</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Onboard action register window</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada YMR</source>
        <translation>YMR Onboard &amp;Action</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada KX71</source>
        <translation>KX71 onboard action register window</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada YMR</source>
        <translation>YMR Onboard Action &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada KX71</source>
        <translation>KX71 onboard action layout register window</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas YMR embarcadas</source>
        <translation>Onboard YMR area &amp;group</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas YMR embarcadas</source>
        <translation>Onboard YMR area group register window</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas YMR</source>
        <translation>YMR Area Group &amp;Configuration</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas YMR</source>
        <translation>YMR area group configuration window</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas YMR</source>
        <translation>YMR Area &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas YMR</source>
        <translation>YMR area layout window</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload reference points</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Reference point upload window</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>Onboard point &amp;group</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Onboard point group register window</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>Point Group &amp;Configuration</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Point group configuration window</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>Point &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Point layout window</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Draw Area Online</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>Spoken &amp;Route Guidance</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>Embarkable &amp;Route</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Custom Phrases</translation>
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
        <translation>Login register window</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>Vehicle &amp;Groups</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Vehicle group register window</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>Command &amp;group</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de comandos</source>
        <translation>Command group register window</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>Ch&amp;ange password</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Window for changing the logged-in user&apos;s password</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>Dr&amp;iver</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Driver register window</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>Driver &amp;Group</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Driver group register window</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>Link Dri&amp;vers to Group</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Window for linking drivers to a driver group</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>Driver &amp;Embarkation</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Driver embarkation window</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Link Rules to Groups</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Macro Configuration</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro KX71</source>
        <translation>Driving time configuration window - KX71 macro</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>Monthly &amp;Scheduling</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Window for managing the driving time report schedules</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Holiday Register</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Generated Reports</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Drivers x rules</translation>
    </message>
    <message>
        <source>De associação de Grupos de veí­culos</source>
        <translation>Vehicle group association</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veí­culos</source>
        <translation>Vehicle group association log window</translation>
    </message>
    <message>
        <source>De associação de veí­culos</source>
        <translation>Vehicle association</translation>
    </message>
    <message>
        <source>Janela para log de associação de veí­culos</source>
        <translation>Vehicle association log window</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada YMR</source>
        <translation>YMR onboard action embarkation error</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada YMR</source>
        <translation>YMR onboard action embarkation error log window</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry time</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry time log window</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Condition and action restriction configuration for alerts and onboard actions</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log window for condition and action restriction configuration for alerts and onboard actions</translation>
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
        <translation>Log in to the system</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Exit the system</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Map Window</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Map window</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configure system</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>&amp;Configurar í­cone veí­culo</source>
        <translation>&amp;Configure vehicle icon</translation>
    </message>
    <message>
        <source>Configurações do í­cone do veí­culo</source>
        <translation>Vehicle icon settings</translation>
    </message>
    <message>
        <source>&amp;Ver veí­culos no Google Earth</source>
        <translation>&amp;View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veí­culos no Google Earth</source>
        <translation>View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Sobre o QANDU</source>
        <translation>About QANDU</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário QANDU</source>
        <translation>QANDU user manual</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>About the Qt library</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>File toolbar</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>View toolbar</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Summaries</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Summaries toolbar</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Tools toolbar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Filter toolbar</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>Col&amp;umn Filter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Column Filter toolbar</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Messages window</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Columns window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Alert Summary</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Alert summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>Message Summar&amp;y</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Message summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>Mac&amp;ro Summary</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Macro summary window</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>Monitor &amp;map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Monitor map window</translation>
    </message>
    <message>
        <source>&amp;Notificações Vorlak</source>
        <translation>Vorlak &amp;Notifications</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Function unavailable for risk managers</translation>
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
        <translation>System messages</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Show Columns</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Alert Summary</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Message Summary</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Macro Summary</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>System entry</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Summaries</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Working day</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Command refused by the server:</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Command failed:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Command accepted by the server:</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Second connection failed.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Customer register update alert:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Customer register removal alert</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veículos</source>
        <translation>Vehicle register removal alert</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>New Occurrence</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Viewed</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Occurrence Update</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Unknown alert</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>New Alert:</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>language and time zone</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>To apply the %0 settings, the system must be restarted.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Your user already has a %0 setting; to apply it, the system must be restarted.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Would you like to restart now?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Date Sent</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Start login</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>End login</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Connection IP</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Connection date</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Online login report</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>There are no vehicles in panic test.</translation>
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
        <source>Relatório De Veí­culos em Teste de Pânico</source>
        <translation>Report of Vehicles in Panic Test</translation>
    </message>
    <message>
        <source>As posições só ficam disponíveis ao Google Earth depois do login.</source>
        <translation>Positions are only available to Google Earth after login.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write file %1: %2</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Onboard layout</translation>
    </message>
    <message>
        <source>Layout Zolb</source>
        <translation>Zolb Layout</translation>
    </message>
    <message>
        <source>Nenhum layout Zolb embarcado no veí­culo %1.</source>
        <translation>Vehicle %1 has no onboard Zolb layout.</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Open form</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>AVL Layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veí­culo %1.</source>
        <translation>Vehicle %1 has no onboard AVL layout.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veí­culo</source>
        <translation>&amp;Send to vehicle</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Onboard layout:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Are you sure you want to cancel the login?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Are you sure you want to log off?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Configuration Mode</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Configuration mode activated: in this mode positions are not updated and features are limited to registers and settings.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Logging in to the system</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Corvessa.</source>
        <translation>Your version is out of date. Please update the application through Corvessa&apos;s official channels.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelled</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error while opening the temporary connection. Please try again!</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Macro KX61</source>
        <translation>KX61 macro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macro ZOLB</source>
        <translation>ZOLB macro</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Panic</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>Re&amp;gister</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online Chat</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>To apply the new proxy settings, you must log in again.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>Do you want to log off now?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Are you sure you want to exit the system?</translation>
    </message>
    <message>
        <source>Sobre o Brakenvale by Ferromade</source>
        <translation>About Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>Brakenvale by Ferromade</source>
        <translation>Brakenvale by Ferromade</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versão %3&lt;/p&gt;&lt;p&gt;Suporte: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Download: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %3&lt;/p&gt;&lt;p&gt;Support: &lt;a href=&quot;mailto:%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Download: &lt;a href=&quot;%4&quot;&gt;%4&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Manual do usuário do QANDU</source>
        <translation>QANDU user manual</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;</source>
        <translation>You can download the user manual from the following address:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Brakenvale em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Dear customer, you can change the appearance of your system to the Brakenvale standard in: &lt;b&gt;Tools &gt; Configure system &gt; General tab &gt; Appearance option&lt;/b&gt;</translation>
    </message>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>user</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Time-Clock Maintenance</translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Absence justification</translation>
    </message>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source>O motorista &quot;%1&quot; não possui macros no período informado</source>
        <translation>Driver &quot;%1&quot; has no macros in the given period</translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Trip Start</translation>
    </message>
    <message>
        <source>Editar Notificação</source>
        <translation>Edit Notification</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit Absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete Absence</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Clock Entry</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Edit Clock Entry</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Delete Clock Entry</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>The driver&apos;s stored photo could not be read.</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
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
        <translation>Owner-operator</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Brasil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>A generic driver is already registered - %1</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Maximum value for the password: 65,535</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Driver Register</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Do you really want to deactivate this driver?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Open photo file</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error loading photo</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Unrecognised format</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>The maximum photo size is 320 x 200</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Field cannot be empty</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>Driver name must be entered!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>Branch must be entered!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login must be entered</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Field cannot be empty or 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>Password must be entered!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>The confirmation password does not match the password entered!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>Employment type must be selected!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>Country must be selected!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>Document type must be selected!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>Document number must be entered!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Invalid document</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>Document number must be entered correctly!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Field must be selected</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>CNH category must be selected!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>CNH expiry date must be entered!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>Driving licence category must be entered!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>Driving licence expiry date must be entered!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>Phone number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>Mobile number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Failed to validate the driver</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>Invalid CPF</translation>
    </message>
    <message>
        <source>O </source>
        <translation>The </translation>
    </message>
    <message>
        <source> e o </source>
        <translation> and the </translation>
    </message>
    <message>
        <source> já estão </source>
        <translation> are already </translation>
    </message>
    <message>
        <source> já está </source>
        <translation> is already </translation>
    </message>
    <message>
        <source>em uso pelo motorista </source>
        <translation>in use by driver </translation>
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
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Group(s) not embarked:</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehicle(s) without a compatible onboard unit:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>The group was not embarked on the listed vehicles because its settings are not compatible with the installed onboard units.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>The layout has a total of</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>groups, but the groups below were not embarked on the listed vehicles because their settings are not compatible with the installed onboard units.</translation>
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
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>Ponto de referência</source>
        <translation>Reference point</translation>
    </message>
    <message>
        <source>Embarcável</source>
        <translation>Embarkable</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Coordenada central inválida!</source>
        <translation>Invalid centre coordinate!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There are no actions!</translation>
    </message>
</context>
<context>
    <name>frmProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Login process</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transfer of Drivers to Driver Group</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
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
        <translation>Linking Rules to Groups</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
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
        <translation>Driver Groups x Rules</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Layout creation</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Layout name editing</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Layout deletion</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Group creation</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Group name editing</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Group deletion</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Link area</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Unlink area</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Link point</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Unlink point</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Onboard action editing</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Area creation</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Area editing</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Area deletion</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Arrow creation</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Arrow editing</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Arrow deletion</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Plates</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Memory allocation error. Trying to load </translation>
    </message>
    <message>
        <source>bytes.</source>
        <translation>bytes.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>The report has no content to print.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved to </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>The PDF could not be created in the selected location.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaYmr</name>
    <message>
        <source>Relatório de Ações Embarcadas - Ymr</source>
        <translation>Onboard Actions Report - Ymr</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada Ymr</source>
        <translation>Ymr onboard action report</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>You must select an onboard action.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Embarkation/disembarkation failed. Please perform the operation again.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last embarkation</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Image report - </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>The end date cannot be earlier than or equal to the start date.
Please try again!</translation>
    </message>
    <message>
        <source>A quantidade de imagens tem que ser de no mí­nimo 1.
Tente novamente!</source>
        <translation>The number of images must be at least 1.
Please try again!</translation>
    </message>
    <message>
        <source>A quantidade de imagens pode ser no máximo 90.
Tente novamente!</source>
        <translation>The number of images can be at most 90.
Please try again!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>Are you sure you want to run this search?
Start date: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
End date: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Quantity: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Image Search</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>There are no records in the searched period.
Please try again!</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Imagem não disponí­vel no servidor!</source>
        <translation>Image not available on the server!</translation>
    </message>
    <message>
        <source>Para ter acesso à imagem, clique no botão </source>
        <translation>To access the image, click the button </translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request Image</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Request response</translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponí­vel no servidor.</source>
        <translation>The image was requested but is not yet available on the server.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Image requested!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Unknown response. Please try again!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Are you sure you want to request this image?</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Imagem:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>Satelital / </source>
        <translation>Satellite / </translation>
    </message>
    <message>
        <source>Cameras / </source>
        <translation>Cameras / </translation>
    </message>
    <message>
        <source>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACESSÓRIOS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;table&gt;  &lt;tr&gt; &lt;td&gt;&lt;b&gt;ACCESSORIES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORES: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;SENSORS: &lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ATUADORES&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt; &lt;tr&gt;&lt;td&gt;&lt;b&gt;ACTUATORS&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position Date</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Activated Sensors</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Activated Actuators</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Reference Point</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Embarked by</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Drivers embarked on the vehicle</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Embarkation/disembarkation failed. Please perform the operation again.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last embarkation</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Risk manager</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Position Report</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREE TEXT</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Generated Reports</translation>
    </message>
    <message>
        <source>Relatórios &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>&quot;Driving Time via Macro (Hours Worked)&quot; Reports:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Sort Date</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Report Name / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Agendado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>No data in the period</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Monthly Schedule List</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório &quot;Tempo de Direção via Macro (Horas Trabalhadas)&quot;:</source>
        <translation>Monthly Schedules of the &quot;Driving Time via Macro (Hours Worked)&quot; Report:</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule Name</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All Drivers</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>Do you want to delete the Schedule: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Agendamento Adicionado com Sucesso!</source>
        <translation>Schedule added successfully!</translation>
    </message>
    <message>
        <source>Agendamento Atualizado com Sucesso!</source>
        <translation>Schedule updated successfully!</translation>
    </message>
    <message>
        <source>Agendamento Excluí­do com Sucesso!</source>
        <translation>Schedule deleted successfully!</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken Route Guidance Register</translation>
    </message>
    <message>
        <source>Lista de Layouts:</source>
        <translation>Layout list:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Command Sent</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken Route Guidance Layout Embarkation command sent!</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Spoken Route Guidance Layout Disembarkation command sent!</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarkation of </translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: </source>
        <translation>The embark command expires after the period set in the system (path: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;</source>
        <translation> Configure System &gt; Commands). &lt;br&gt;If the vehicle does not execute it within this period, it must be sent again.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>At least one vehicle must be selected for the embarkation!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation>Are you sure you want to embark the %1 on the selected vehicles?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>At least one vehicle must be selected for the disembarkation!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>Are you sure you want to disembark the %1 from the selected vehicles?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar %1 &quot;%2&quot; para os veículos selecionados?</source>
        <translation>Are you sure you want to embark the %1 &quot;%2&quot; on the selected vehicles?</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>De </source>
        <translation>From </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>Current &amp;password:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repeat the new password:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>The current password does not match!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>The new password has fewer than </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> characters!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>The new password does not match the repeated new password!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error while changing the password</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>You must enter a duress password!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>Duress password cannot be zero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>Do you really want to set the duress password for the vehicle with plate </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmTextoLivreKx71</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message can have at most 23 lines.
It currently has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo </source>
        <translation>The message can have at most </translation>
    </message>
    <message>
        <source> caracteres.
Atualmente ela esta com </source>
        <translation> characters.
It currently has </translation>
    </message>
    <message>
        <source>.
Tente novamente!</source>
        <translation>.
Please try again!</translation>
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
        <translation>Clock Entry Data</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Event type:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justification:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>The plate must be given!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>The Event Type must be given!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>The Justification must be given!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search range!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Do you really want to add a time-clock adjustment dated outside the selected interval?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>There is an event at this date and time</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>There is already an event at this date and time: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Please choose another time.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Duplicate event</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>The same clock entry cannot be recorded twice in a row. Please check and try again.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Date before the vehicle installation</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>The date must be after the vehicle installation! Vehicle registered on </translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroKx71</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Macro sequence files (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de </source>
        <translation>The selected file exceeds the maximum size of </translation>
    </message>
    <message>
        <source> bytes!</source>
        <translation> bytes!</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>The file contains errors</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Invalid MCX file version; use the .bin file</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro Kx71!</source>
        <translation>You must select a file to send the Kx71 macro sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Are you sure you want to send the file?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Characters : 0</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Cargo</translation>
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
        <translation>TRAILER</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Video Surveillance</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibited)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Progressive blocking</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>The countersign cannot be calculated for this keypad!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>The password for this keypad must be greater than 0 and less than 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato &quot;AAAAA-AAAAA-AAAAA&quot;</source>
        <translation>The password for this keypad must be entered in the following format &quot;AAAAA-AAAAA-AAAAA&quot;</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message can have at most 23 lines.
It currently has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>You must enter a text to send!</translation>
    </message>
    <message>
        <source>Dados do veí­culo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Vehicle data - reduced info / Satellite message</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Smart</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Day: %1, Time: %2</translation>
    </message>
    <message>
        <source>Dia: </source>
        <translation>Day: </translation>
    </message>
    <message>
        <source>, Hora: </source>
        <translation>, Time: </translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Day: %1 Time: %2  (tablet time)</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transfer of Drivers to Driver Group</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>No Group</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>No name</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Menu do mapa</source>
        <translation>Map menu</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Reference point menu</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Area menu</translation>
    </message>
    <message>
        <source>Menu da área YMR</source>
        <translation>YMR area menu</translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metres</translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distance = </translation>
    </message>
    <message>
        <source>Distância Total = </source>
        <translation>Total Distance = </translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Nearby Vehicles:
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
        <translation>Events</translation>
    </message>
    <message>
        <source>%1: ao vivo</source>
        <translation>%1: live</translation>
    </message>
    <message>
        <source>%1: resposta incompleta há %2 s</source>
        <translation>%1: answer incomplete for %2 s</translation>
    </message>
    <message>
        <source>%1: pedido sem resposta há %2 s</source>
        <translation>%1: request unanswered for %2 s</translation>
    </message>
    <message>
        <source>%1: sem dados há %2 s</source>
        <translation>%1: no data for %2 s</translation>
    </message>
    <message>
        <source>%1: perdida</source>
        <translation>%1: lost</translation>
    </message>
    <message>
        <source>%1: desligada</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>Conexão %1: nenhum dado do serviço há %2 s.</source>
        <translation>%1 connection: no data from the service for %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: resposta do serviço incompleta há %2 s.</source>
        <translation>%1 connection: the service&apos;s answer has been incomplete for %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: pedido sem resposta do serviço há %2 s.</source>
        <translation>%1 connection: a request has had no answer from the service for %2 s.</translation>
    </message>
    <message>
        <source>Conexão %1: dados do serviço de volta.</source>
        <translation>%1 connection: data from the service is back.</translation>
    </message>
    <message>
        <source>%1 eventos danificados descartados e recusados ao serviço (%2 na sessão).</source>
        <translation>%1 damaged events dropped and refused to the service (%2 this session).</translation>
    </message>
    <message>
        <source>%1 eventos descartados</source>
        <translation>%1 events dropped</translation>
    </message>
    <message>
        <source>atrasado %1 eventos</source>
        <translation>%1 events behind</translation>
    </message>
</context>
<context>
    <name>listapares</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>You must enter some text to filter!</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREE TEXT</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Client not connected</translation>
    </message>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>The internal server cannot be started. Enter another port.</translation>
    </message>
    <message>
        <source>Não foi possível escrever resposta exata para o Google Earth</source>
        <translation>Could not write the exact response to Google Earth</translation>
    </message>
</context>
<context>
    <name>permissoes</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permission denied to set the odometer value!</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
</context>
<context>
    <name>sDialogoRetangulo</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Latitude superior esquerda:</source>
        <translation>Top-left latitude:</translation>
    </message>
    <message>
        <source>Longitude superior esquerda:</source>
        <translation>Top-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inferior direita:</source>
        <translation>Bottom-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inferior direita:</source>
        <translation>Bottom-right longitude:</translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Complete &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Complete</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Create ref. point</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Free Message</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Viewed by</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Viewed at</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirm viewing</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Complete all occurrences</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>&quot;Complete all&quot; may complete alerts that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Are you sure you want to complete all occurrences?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error getting the latest occurrence video.
Details: </translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>An occurrence must be selected!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Alarme: </source>
        <translation>Alarm: </translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DEACTIVATED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVATED</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>UNINHIBIT</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send immediately</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send immediately</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoYmr</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Not required</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Toggle state</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Uninhibit</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibit</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Below minimum temp.</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Between minimum and maximum</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Above maximum temp.</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Satellite mode</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Communication failure</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemYmr</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DEACTIVATED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVATED</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>UNINHIBIT</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DEACTIVATE</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVATE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Disembark</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Map tools</translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>GPRS position  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Memory position  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Reference Point Register</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Reference point register window</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Area Register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Area register window</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Route Register</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Route register window</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom by selection</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Draw reference point</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Draw area</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Draw Route</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Create route with the current points</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Inserts a new point into the route</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Measure distance</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centre with one click</translation>
    </message>
    <message>
        <source>Visualizar veí­culos</source>
        <translation>Show vehicles</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Show reference points. Limit of %1 points at login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Show areas. To enable, select an area to be shown on the map in the register window</translation>
    </message>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Show direction buttons</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas YMR</source>
        <translation>&amp;YMR Area Register</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas YMR</source>
        <translation>YMR area register window</translation>
    </message>
    <message>
        <source>Desenhar área YMR</source>
        <translation>Draw YMR area</translation>
    </message>
    <message>
        <source>Visualizar áreas YMR</source>
        <translation>Show YMR areas</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Enable drag and drop on the map</translation>
    </message>
    <message>
        <source>Ní­vel de zoom</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenue</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Paí­s</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The drawn area is %2 m²</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>An area must have at least three points!</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Save area</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Area name:</translation>
    </message>
    <message>
        <source>Nova área YMR</source>
        <translation>New YMR area</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>newArea</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Requesting map...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Image received.</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error while getting the map image.</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Imported route</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>The Monitor Map is closed. It must be open to show the position report on the map</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radius from 100 to 10,000 metres</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Save route</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Route name:</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>The route must have at least two points!</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Memory position</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Satellite position - FREE TEXT</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> State-City </translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic Test</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibition</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activate blocking</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Deactivate blocking</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activate progressive blocking</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Deactivate progressive blocking</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Deactivate Panic</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pause GPRS connection</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Keypad Free Text</translation>
    </message>
    <message>
        <source>Texto Livre Kx71</source>
        <translation>Kx71 Free Text</translation>
    </message>
    <message>
        <source>Texto Livre VORMDT</source>
        <translation>VORMDT Free Text</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position sending interval with ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Input masking</translation>
    </message>
    <message>
        <source>Mascaramento de saí­das</source>
        <translation>Output masking</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>View position on map</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>Latest notes</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Current keypad layout</translation>
    </message>
    <message>
        <source>Layout de teclado atual Wrp8</source>
        <translation>Current Wrp8 keypad layout</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Current AVL layout</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activate reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Deactivate reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Ymr audio trigger</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>De ação embarcada Ymr</source>
        <translation>Ymr onboard action</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activate Gradual Blocking</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time Zone Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour Meter Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do Wrp8</source>
        <translation>Wrp8 Time Zone Adjustment</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Set Duress Password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarm Clearing the Security Profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarm Keeping the Security Profile</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibit all sensors</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Uninhibit all sensors</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite Position Interval</translation>
    </message>
    <message>
        <source>Layout Kx71</source>
        <translation>Kx71 Layout</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request Image</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Record Image</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>View latest image</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Trocar rota de veí­culo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online Chat</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activate automatic pause</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Deactivate automatic pause</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activate siren</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Deactivate siren</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activate trailer brake blocking</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Deactivate trailer brake blocking</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activate master blocking</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Deactivate master blocking</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Unlock fifth wheel</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Deactivate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activate cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Deactivate cargo box lock</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activate cargo box side lock</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Deactivate cargo box side lock</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activate cargo box rear lock</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Deactivate cargo box rear lock</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activate buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Deactivate buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activate buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Deactivate buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activate hazard lights</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Deactivate hazard lights</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Uninhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibit articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Uninhibit articulated unloading arm sensor</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibit panel tampering</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Uninhibit panel tampering</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibit uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Uninhibit uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibit B-double uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Uninhibit B-double uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Uninhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibit tampering sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Uninhibit tampering sensor</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibit doors sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Uninhibit doors sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibit driver door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Uninhibit driver door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Uninhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibit cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Uninhibit cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibit cargo box side sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Uninhibit cargo box side sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibit cargo box rear sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Uninhibit cargo box rear sensor</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibit windows sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Uninhibit windows sensor</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustí­vel</source>
        <translation>Inhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustí­vel</source>
        <translation>Uninhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar todas as saí­das</source>
        <translation>Activate all outputs</translation>
    </message>
    <message>
        <source>Desativar todas as saí­das</source>
        <translation>Deactivate all outputs</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activate panel tampering</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Deactivate panel tampering</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activate bonnet sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Deactivate bonnet sensor</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activate articulated arm sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Deactivate articulated arm sensor</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activate uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Deactivate uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activate B-double uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Deactivate B-double uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activate trailer uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Deactivate trailer uncoupling</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activate tampering sensor</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Deactivate tampering sensor</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activate doors sensor</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Deactivate doors sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activate driver door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Deactivate driver door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activate passenger door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Deactivate passenger door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activate cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Deactivate cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activate cargo box side sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Deactivate cargo box side sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activate cargo box rear sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Deactivate cargo box rear sensor</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activate windows sensor</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Deactivate windows sensor</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustí­vel</source>
        <translation>Activate fuel cap sensor</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustí­vel</source>
        <translation>Deactivate fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activate all inputs</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Deactivate all inputs</translation>
    </message>
</context>
<context>
    <name>sMenuItemMapa</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>selecaovisivel</name>
    <message>
        <source>e mais %1</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>Are you sure you want to block this vehicle?

</translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Ignition: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Date of last position: </translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Select the desired time zone!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Time Zone Adjustment</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - Wrp8</source>
        <translation>Time Zone Adjustment - Wrp8</translation>
    </message>
    <message>
        <source>Ajuste do Horí­metro</source>
        <translation>Hour Meter Adjustment</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>Select the desired hour meter value!</translation>
    </message>
    <message>
        <source>Horí­metro (minutos):</source>
        <translation>Hour meter (minutes):</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Odometer Adjustment</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Select the desired odometer value!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odometer (max. 100,000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odometer (max. 999,999.9 km):</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>The maximum value for the duress password is 65535.</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm, clearing the security profile, for vehicle </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm, keeping the security profile, for vehicle </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Send command</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Are you sure you want to activate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Are you sure you want to deactivate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Are you sure you want to activate the master blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Are you sure you want to deactivate the master blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to activate the trailer brake blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to deactivate the trailer brake blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Are you sure you want to unlock the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Are you sure you want to deactivate the fifth wheel lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Are you sure you want to activate the cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Are you sure you want to deactivate the cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Are you sure you want to activate the cargo box side lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Are you sure you want to deactivate the cargo box side lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Are you sure you want to activate the cargo box rear lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Are you sure you want to deactivate the cargo box rear lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Are you sure you want to activate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Are you sure you want to deactivate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Are you sure you want to activate buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Are you sure you want to deactivate buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Are you sure you want to activate the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Are you sure you want to deactivate the hazard lights?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>Are you sure you want to unblock this vehicle?</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Send Command</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (dravitune)!</source>
        <translation>A blocking command cannot be sent to a moving vehicle with dry-type blocking (dravitune)!</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>The vehicle was not detected as moving. Do you really want to send the blocking command to the onboard unit?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>Are you sure you want to block this vehicle?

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
        <translation>Quantity from 1 to 999</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Position report</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Message report</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Operation report</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Are you sure you want to inhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Are you sure you want to uninhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Are you sure you want to inhibit panel tampering?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Are you sure you want to uninhibit panel tampering?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Are you sure you want to inhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Are you sure you want to uninhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to inhibit the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to uninhibit the articulated unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Are you sure you want to inhibit uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Are you sure you want to uninhibit uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Are you sure you want to inhibit B-double uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Are you sure you want to uninhibit B-double uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Are you sure you want to inhibit trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Are you sure you want to uninhibit trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Are you sure you want to inhibit the tampering sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Are you sure you want to uninhibit the tampering sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Are you sure you want to inhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Are you sure you want to uninhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Are you sure you want to inhibit the driver door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Are you sure you want to uninhibit the driver door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Are you sure you want to inhibit the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Are you sure you want to uninhibit the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Are you sure you want to inhibit the cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Are you sure you want to uninhibit the cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Are you sure you want to inhibit the cargo box side sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Are you sure you want to uninhibit the cargo box side sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Are you sure you want to inhibit the cargo box rear sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Are you sure you want to uninhibit the cargo box rear sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Are you sure you want to inhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Are you sure you want to uninhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>Are you sure you want to inhibit the fuel cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>Are you sure you want to uninhibit the fuel cap sensor?</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Highway in rain</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urban in rain</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Time in seconds from 10 to 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Time in seconds from 0 to 255</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Velocidade em km/h 1 a 256</source>
        <translation>Speed in km/h from 1 to 256</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position sending interval with ignition off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Time in seconds from 1 to 65,535</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mí­nima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mí­nima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite Position Interval</translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Time from </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Actuator Safe Mode</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Sensor Safe Mode</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Are you sure you want to activate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Are you sure you want to deactivate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to activate safe mode for the master blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to deactivate safe mode for the master blocking?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to activate the trailer brake blocking in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate the trailer brake blocking in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to activate the fifth wheel lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fifth wheel lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box side lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box side lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box rear lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box rear lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to activate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to deactivate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Are you sure you want to activate the hazard lights in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Are you sure you want to deactivate the hazard lights in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to activate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to activate panel tampering in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to deactivate panel tampering in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to activate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to deactivate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to activate the articulated unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to deactivate the articulated unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Are you sure you want to activate uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Are you sure you want to deactivate uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to activate B-double uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to deactivate B-double uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to activate trailer uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate trailer uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to activate the tampering sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to deactivate the tampering sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to activate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to activate the driver door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to deactivate the driver door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to activate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to deactivate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box side sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box side sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box rear sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box rear sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to activate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to activate the fuel cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fuel cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to activate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Para Iní­cio de Operação é necessário embarcar motorista.</source>
        <translation>A driver must be embarked to start the operation.</translation>
    </message>
    <message>
        <source>Iní­cio de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Macro sequence:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Target group:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Keep current sequencing</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Are you sure you want to start the operation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Are you sure you want to end the operation?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>Are you sure you want to pause the GPRS connection?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Are you sure you want to mask inputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Are you sure you want to mask outputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>Are you sure you want to assign a test panic to this vehicle (Plate: </translation>
    </message>
    <message>
        <source>) ?</source>
        <translation>)?</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Maximum of 100 notes</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Insert note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Insert note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Insert description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Insert description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Insert fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Insert group</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Maximum of 160 characters</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Maximum of 125 characters</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Maximum of 500 characters</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Select the desired camera!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cameras:</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Request Image (GPRS)</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Record Image (Module)</translation>
    </message>
    <message>
        <source>Disparo de áudio Ymr</source>
        <translation>Ymr audio trigger</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Logged-in Driver</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Position date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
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
        <translation>Country</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Onboard reference point</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Hour meter</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Digital Temp. 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Digital Temp. 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Digital Temp. 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Digital Hum. 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Digital Hum. 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Digital Hum. 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Nearest reference point</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Description 1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Description 2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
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
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREE TEXT</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km </translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Before one week</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>After one week</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Before 1 month</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>After 1 month</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Select a driver group</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total Hours</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inhibit and Uninhibit Sensors</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inhibit and Uninhibit Actuators</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notes and Descriptions</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblocking</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>End of Operation</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Start of Operation</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Safe Mode Exits</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Safe Mode Entries</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activate reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Deactivate reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio YMR</source>
        <translation>YMR audio trigger</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour Meter Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time Zone Adjustment</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Duress Password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarm Clearing the Security Profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarm Keeping the Security Profile</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional Information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature Required</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>When this option is ticked, a signature field for the drivers is added to the working-day reports.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver CPF</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Do not consider holidays</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly Working Days</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total Waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night Hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced Night Hour</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly Hours Driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift Change</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly Rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Rest</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous Day Rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Holidays and Night-time Paid Weekly Rest</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Meal Break Not Recorded</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime Overtime</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night Overtime</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
</source>
        <translation>The report could not be generated. 
</translation>
    </message>
    <message>
        <source>Limite de veiculos é 15.</source>
        <translation>The vehicle limit is 15.</translation>
    </message>
    <message>
        <source>Limite de layouts é 15.</source>
        <translation>The layout limit is 15.</translation>
    </message>
    <message>
        <source>Limite de dias para geração do relatório é 31 dias.</source>
        <translation>The day limit for generating the report is 31 days.</translation>
    </message>
    <message>
        <source>Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>The time limit for generating the report is 6 months.</translation>
    </message>
    <message>
        <source> Selecione um grupo de motoristas.</source>
        <translation> Select a driver group.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>Report does not exist!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Loading the driver register. Try again in a few moments!</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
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
        <translation>Positions</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>No calculated data for the parameters</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>There is no calculated data for the parameters, so generating the report may take a long time. Do you want to continue?</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error getting the latest occurrence video.
Details: </translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>empty endpoint</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>empty type</translation>
    </message>
    <message>
        <source>endpoint sem https</source>
        <translation>endpoint without https</translation>
    </message>
    <message>
        <source>html vazio</source>
        <translation>empty html</translation>
    </message>
    <message>
        <source> - Envio de comando</source>
        <translation> - Command sending</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>O veículo encontra-se em movimento. Deseja realmente enviar o comando de bloqueio progressivo para o equipamento?</source>
        <translation>The vehicle is moving. Do you really want to send the progressive blocking command to the onboard unit?</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Câmera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Câmera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Câmera 4</source>
        <translation>Camera 4</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Unexpected response from the server</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>The server sent an unexpected response while running the command: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Command not sent</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor. O comando não foi enviado: </source>
        <translation>There is no connection to the server. The command was not sent: </translation>
    </message>
    <message>
        <source>O comando é grande demais para um pedido ao servidor.</source>
        <translation>The command is too large for a request to the server.</translation>
    </message>
    <message>
        <source>O comando contém uma coordenada que não é um número finito.</source>
        <translation>The command contains a coordinate that is not a finite number.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: </source>
        <translation>The command was not sent: </translation>
    </message>
    <message>
        <source>Não há conexão com o servidor.</source>
        <translation>There is no connection to the server.</translation>
    </message>
    <message>
        <source>Sem dados do serviço há %1 s; conexão encerrada</source>
        <translation>No data from the service for %1 s; connection closed</translation>
    </message>
    <message>
        <source>Resposta do serviço incompleta há %1 s; conexão encerrada</source>
        <translation>The service&apos;s answer has been incomplete for %1 s; connection closed</translation>
    </message>
    <message>
        <source>O relatório pede mais de %1 valores, o máximo de um pedido ao servidor.</source>
        <translation>The report asks for more than %1 values, the most a request to the server can carry.</translation>
    </message>
    <message>
        <source>Tempo de conexão esgotado</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot;; peça de novo.</source>
        <translation>Damaged answer from the service for &quot;%1&quot;; ask again.</translation>
    </message>
    <message>
        <source>Resposta danificada do serviço para &quot;%1&quot; (%2); peça de novo.</source>
        <translation>Damaged answer from the service for &quot;%1&quot; (%2); ask again.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; em %2 s; peça de novo.</source>
        <translation>No answer from the service for &quot;%1&quot; in %2 s; ask again.</translation>
    </message>
    <message>
        <source>Sem resposta do serviço para &quot;%1&quot; (%2) em %3 s; peça de novo.</source>
        <translation>No answer from the service for &quot;%1&quot; (%2) in %3 s; ask again.</translation>
    </message>
    <message>
        <source>Conexão interrompida pelo servidor ou pela rede.</source>
        <translation>Connection interrupted by the server or the network.</translation>
    </message>
    <message>
        <source>O servidor não respondeu a tempo.</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>Rede inacessível: não há caminho até o servidor.</source>
        <translation>Network unreachable: there is no route to the server.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o servidor (erro %1).</source>
        <translation>Communication with the server failed (error %1).</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi encerrada antes do envio.</source>
        <translation>The connection to the server ended before it was sent.</translation>
    </message>
</context>
</TS>

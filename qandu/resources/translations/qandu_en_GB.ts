<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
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
        <translation>Signal directed</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Signal withdrawn</translation>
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
        <translation>Text to keypad command</translation>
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
        <translation>Update incident command</translation>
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
        <translation>Pending incidents request command</translation>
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
        <translation>Deploy point group command</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Undeploy point group command</translation>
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
        <translation>Deploy Kx61 keypad layout command</translation>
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
        <translation>Cancel command command</translation>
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
        <translation>Insert On-board Action command</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Delete On-board Action command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>On-board actions request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>On-board action details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Current on-board action request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Undeploy On-board Action command</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Deploy On-board Action command</translation>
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
        <translation>Deploy Zolb Layout command</translation>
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
        <translation>Undeploy Zolb Layout command</translation>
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
        <translation>Deploy AVL layout command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Undeploy AVL layout command</translation>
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
        <translation>Deploy Kx71 macro layout</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro Kx71</source>
        <translation>Undeploy Kx71 macro layout</translation>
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
        <translation>Ymr on-board action insertion</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada Ymr</source>
        <translation>Delete Ymr on-board action</translation>
    </message>
    <message>
        <source>Ação embarcada Qb900</source>
        <translation>Qb900 on-board action</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada Ymr</source>
        <translation>Ymr on-board action detail</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr atual</source>
        <translation>Current Ymr on-board action</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas Ymr</source>
        <translation>Undeploy Ymr on-board actions layout</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas Ymr</source>
        <translation>Deploy Ymr on-board actions layout</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas Ymr</source>
        <translation>Ymr on-board actions layout insertion</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas Ymr</source>
        <translation>Delete Ymr on-board actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr</source>
        <translation>Ymr on-board actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr atual</source>
        <translation>Current Ymr on-board actions layout</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas Ymr</source>
        <translation>Ymr on-board actions layout details</translation>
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
        <translation>Ymr area group deployment command</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas Ymr</source>
        <translation>Ymr area group undeployment command</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Driver record deletion command</translation>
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
        <translation>Command to get the list of drivers deployed to a vehicle.</translation>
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
        <translation>Command to deploy a layout of a Ymr area group.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Command to undeploy a layout of a Ymr area group.</translation>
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
        <translation>Command to insert an incident&apos;s reference point</translation>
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
        <translation>Command to deploy a Kx71 macro sequence</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kx71</source>
        <translation>Command to undeploy a Kx71 macro sequence</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Command to change route during operation</translation>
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
        <translation>Set vehicle panic test command run successfully</translation>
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
        <translation>Wrp8 Layout Deployed Successfully</translation>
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
        <translation>Spoken Route Guide Layout deployment sent</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guide Layout undeployment sent</translation>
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
        <translation>Macro list for time record maintenance</translation>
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
        <translation>Incident video token command</translation>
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
        <translation>It was not pos­sible to connect. Please try again.</translation>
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
        <translation>Fetching data: Pending incidents</translation>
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
        <translation>Vehi­cles command</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Last vehi­cles command</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Out­put masking command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Associate alert with vehi­cles command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Vehi­cles on route request command</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Operation start command</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Associate login with vehi­cles command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Out­put safe mode command</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Risk manager vehi­cles command</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Macro sequencing operation start command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Dlv</source>
        <translation>Associate Dlv alert with vehi­cles command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Vuzer</source>
        <translation>Associate Vuzer alert with vehi­cles command</translation>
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
        <translation>Error checking whether an on-board reference point exists.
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
        <translation>Could not update the incident.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Could not delete the incident.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle&apos;s incidents.
Details: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Could not update the incident&apos;s video status.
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
        <translation>Error getting the latest incident video.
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
        <translation>Munici­pality</translation>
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
        <translation>On-board Ref. Pt.</translation>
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
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ferromade</source>
        <translation>Ferromade</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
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
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>The following error occurred: %1.</translation>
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
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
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
        <translation>Customer not connected</translation>
    </message>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>Internal server can not be initialized. Enter another port.</translation>
    </message>
    <message>
        <source>Não foi possível escrever resposta exata para o Google Earth</source>
        <translation>Could not write exact answer to Google Earth</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>The driver&apos;s stored photo could not be read.</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>The route name contains characters that are not accepted: %1</translation>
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
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Desconhecido (%1)</source>
        <translation>Unknown (%1)</translation>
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
    <name>frmRotogramaFalado</name>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken Route Guide Register</translation>
    </message>
    <message>
        <source>Lista de Layouts:</source>
        <translation>Layout list:</translation>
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
</TS>

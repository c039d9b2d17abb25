<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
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
        <translation>&amp;Arquivo</translation>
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
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>O seguinte erro ocorreu: %1.</translation>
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
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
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
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>Não foi possível ler a foto gravada do motorista.</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>O nome da Rota contém caracteres não aceitos: %1</translation>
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
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Desconhecido (%1)</source>
        <translation>Desconhecido (%1)</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR" sourcelanguage="pt_BR">
<context>
    <name>FrameNotificacaoVorlak</name>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRECCIONADO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Señal direccionada</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Señal retirada</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo donde se escribe el log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para el locale: %1</translation>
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
        <translation>Inicia depuración:
	(1): Entrada y salida de métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>URL vazia</source>
        <translation>URL vacía</translation>
    </message>
    <message>
        <source>WinHttpCrackUrl falhou: %1</source>
        <translation>WinHttpCrackUrl falló: %1</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vacío</translation>
    </message>
    <message>
        <source>WinHttpAddRequestHeaders falhou: %1</source>
        <translation>WinHttpAddRequestHeaders falló: %1</translation>
    </message>
    <message>
        <source>nome de cabeçalho inválido</source>
        <translation>nombre de encabezado inválido</translation>
    </message>
    <message>
        <source>valor inválido no cabeçalho %1</source>
        <translation>valor inválido en el encabezado %1</translation>
    </message>
    <message>
        <source>o cabeçalho Authorization só é enviado por https</source>
        <translation>el encabezado Authorization solo se envía por https</translation>
    </message>
    <message>
        <source>conexão sem resposta em %1 ms</source>
        <translation>conexión sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>nenhum dado recebido em %1 ms</source>
        <translation>no se recibieron datos en %1 ms</translation>
    </message>
    <message>
        <source>redirecionamento para outro servidor ou para http recusado</source>
        <translation>redirección a otro servidor o a http rechazada</translation>
    </message>
    <message>
        <source>redirecionamentos demais</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>WinHttpReadData falhou: %1</source>
        <translation>WinHttpReadData falló: %1</translation>
    </message>
    <message>
        <source>Falha ao reenviar apos autenticacao de proxy: %1</source>
        <translation>Error al reenviar después de la autenticación del proxy: %1</translation>
    </message>
    <message>
        <source>WinHttpReceiveResponse falhou: %1</source>
        <translation>WinHttpReceiveResponse falló: %1</translation>
    </message>
    <message>
        <source>WinHttpConnect falhou: %1</source>
        <translation>WinHttpConnect falló: %1</translation>
    </message>
    <message>
        <source>WinHttpQueryDataAvailable falhou: %1</source>
        <translation>WinHttpQueryDataAvailable falló: %1</translation>
    </message>
    <message>
        <source>WinHttpSendRequest falhou: %1</source>
        <translation>WinHttpSendRequest falló: %1</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro insAudioYmr</source>
        <translation>Error en insAudioYmr</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoYmr</source>
        <translation>Error en insPontoReferenciaEmbarcadoYmr</translation>
    </message>
    <message>
        <source>Erro limparAudioYmr</source>
        <translation>Error en limparAudioYmr</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosYmr</source>
        <translation>Error en limparPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error en insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error en limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro insMacroKx71Atual</source>
        <translation>Error en insMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroKx71</source>
        <translation>Error en insSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroKx71</source>
        <translation>Error en limparSequenciaMacroKx71</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroWrp8</source>
        <translation>Error en inserirLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroWrp8</source>
        <translation>Error en inserirDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroWrp8</source>
        <translation>Error en apagarLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroWrp8</source>
        <translation>Error en apagarDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro insFilial</source>
        <translation>Error en insFilial</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error en limparFiliais</translation>
    </message>
    <message>
        <source>Erro insGrupoMotorista</source>
        <translation>Error en insGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error en limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getAudioYmr</source>
        <translation>Error en getAudioYmr</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosYmr</source>
        <translation>Error en getPontosReferenciaEmbarcadosYmr</translation>
    </message>
    <message>
        <source>Erro getMacroKx71Atual</source>
        <translation>Error en getMacroKx71Atual</translation>
    </message>
    <message>
        <source>Erro getLayoutMacroWrp8</source>
        <translation>Error en getLayoutMacroWrp8</translation>
    </message>
    <message>
        <source>Erro getDetalheMacroWrp8</source>
        <translation>Error en getDetalheMacroWrp8</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Error al recuperar el nombre del conductor</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error en getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error en getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Error en getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error en getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBIDO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VÁLIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horario de verano</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de login</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueo</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de solicitar posición</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de actuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de actuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para el teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando de enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando de informe de posiciones</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreo</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de insertar alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de eliminar alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de actualizar alerta</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de asociación de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserción de ruta</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de actualizar ruta</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de eliminar ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitud de rutas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitud de puntos de la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de insertar ruta de vehículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar ruta</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obtener puntos para la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de insertar área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de actualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de eliminar área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitud de puntos del área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de actualizar incidencia</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de insertar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de actualizar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de eliminar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitud de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitud de incidencias pendientes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de insertar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de eliminar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitud de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitud de puntos del grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fin de operación</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado Kx61</source>
        <translation>Comando de insertar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado Kx61</source>
        <translation>Comando de eliminar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitud de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitud de detalles del layout del teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado Kx61</source>
        <translation>Comando de embarcar layout de teclado Kx61</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de insertar nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitud de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de insertar login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de cambiar contraseña</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de eliminar login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitud de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitud de detalles del login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitud de layout actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitud de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de modificar login</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de asociación de login a vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitud de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitud de comandos pendientes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desactivar tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desactivar velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de activar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitud de informe de mensajes</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens Kx61</source>
        <translation>Comando de solicitud de mensajes Kx61</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitud de informe de operación</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitud de informe de logins en línea</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitud de grupo actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitud de informes (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitud de informe (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitud de reporte</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de insertar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de eliminar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitud de acciones embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitud de detalles de acción embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitud de acción embarcada actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha Kx61</source>
        <translation>Comando de contraclave Kx61</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpiar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de invertir salida</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir con ignición apagada</translation>
    </message>
    <message>
        <source>Comando de inserir Layout Zolb</source>
        <translation>Comando de insertar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de excluir Layout Zolb</source>
        <translation>Comando de eliminar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb</source>
        <translation>Comando de solicitud de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout Zolb</source>
        <translation>Comando de solicitud de detalle de layout Zolb</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout Zolb</source>
        <translation>Comando de embarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro Zolb</source>
        <translation>Comando de enviar Formulario Macro Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout Zolb atual</source>
        <translation>Comando de solicitud de layout Zolb actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout Zolb</source>
        <translation>Comando de desembarcar Layout Zolb</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitud de imagen del mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitud de dirección</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inhibición de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar el intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de insertar información</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de insertar layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de eliminar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitud de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitud de detalle de layout AVL</translation>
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
        <translation>Comando de solicitud de layout AVL actual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulario de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitud de informes</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitud de informe</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitud de tiempo de vencimiento de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definición del tiempo de vencimiento de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserción de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Eliminación de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitud de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inhibidos</translation>
    </message>
    <message>
        <source>Inserção de macro Kx71</source>
        <translation>Inserción de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de macro Kx71</source>
        <translation>Eliminación de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro Kx71</source>
        <translation>Solicitud de lista de macros Kx71</translation>
    </message>
    <message>
        <source>Detalhes de macro Kx71</source>
        <translation>Detalles de macro Kx71</translation>
    </message>
    <message>
        <source>Inserção de layout de macro Kx71</source>
        <translation>Inserción de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro Kx71</source>
        <translation>Eliminación de layout de macro Kx71</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro Kx71</source>
        <translation>Solicitud de lista de layouts de macro Kx71</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro Kx71</source>
        <translation>Detalles de layout de macro Kx71</translation>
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
        <translation>Layout de macro Kx71 actual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro Kx71</source>
        <translation>Enviar formulario de macro Kx71</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Inserir alerta Ymr</source>
        <translation>Insertar alerta Ymr</translation>
    </message>
    <message>
        <source>Excluir alerta Ymr</source>
        <translation>Eliminar alerta Ymr</translation>
    </message>
    <message>
        <source>Atualizar alerta Ymr</source>
        <translation>Actualizar alerta Ymr</translation>
    </message>
    <message>
        <source>Associar alerta Ymr</source>
        <translation>Asociar alerta Ymr</translation>
    </message>
    <message>
        <source>Lista de alertas Ymr</source>
        <translation>Lista de alertas Ymr</translation>
    </message>
    <message>
        <source>Lista de associação de alertas Ymr</source>
        <translation>Lista de asociación de alertas Ymr</translation>
    </message>
    <message>
        <source>Mensagens Kx71</source>
        <translation>Mensajes Kx71</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de tiempo de envío de posiciones con ignición apagada</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste del horómetro</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste del odómetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada Ymr</source>
        <translation>Inserción de acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada Ymr</source>
        <translation>Eliminar acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Qb900</source>
        <translation>Acción embarcada Qb900</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada Ymr</source>
        <translation>Detalle de la acción embarcada Ymr</translation>
    </message>
    <message>
        <source>Ação embarcada Ymr atual</source>
        <translation>Acción embarcada Ymr actual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas Ymr</source>
        <translation>Desembarcar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas Ymr</source>
        <translation>Embarcar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas Ymr</source>
        <translation>Inserción de layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas Ymr</source>
        <translation>Eliminar layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr</source>
        <translation>Layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas Ymr atual</source>
        <translation>Layout de acciones embarcadas Ymr actual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas Ymr</source>
        <translation>Detalles del layout de acciones embarcadas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr</source>
        <translation>Comando de solicitud de las áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas Ymr</source>
        <translation>Comando de inserción o actualización de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área Ymr</source>
        <translation>Comando de eliminación de un área Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas Ymr</source>
        <translation>Comando de solicitud de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas Ymr</source>
        <translation>Comando de inserción de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas Ymr de um grupo</source>
        <translation>Comando de solicitud de las áreas Ymr de un grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas Ymr</source>
        <translation>Comando de embarque de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas Ymr</source>
        <translation>Comando de desembarque de un grupo de áreas Ymr</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de eliminación de un registro de conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitud de la lista de conductores registrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solicitud del grupo de conductores registrados en el sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima Ymr</source>
        <translation>Comando de velocidad máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima Ymr</source>
        <translation>Comando de configurar tiempo de análisis para velocidad máxima Ymr</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima Ymr</source>
        <translation>Comando de velocidad mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima Ymr</source>
        <translation>Comando de configurar tiempo de análisis para velocidad mínima Ymr</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio Ymr</source>
        <translation>Comando de disparo de audio Ymr</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualizar la contraseña del conductor</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtener el layout del grupo de puntos actual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Kx71</source>
        <translation>Comando de carga de secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de carga de secuencia de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtener la lista de conductores embarcados para un vehículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando resetear alarma limpiando el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando resetear alarma manteniendo el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar la contraseña de coacción.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas Ymr.</source>
        <translation>Comando para obtener la lista de configuración de los grupos de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas Ymr.</source>
        <translation>Comando para insertar la configuración del grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas Ymr.</source>
        <translation>Comando para obtener los layouts de los grupos de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas Ymr.</source>
        <translation>Comando para obtener los detalles de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas Ymr.</source>
        <translation>Comando para eliminar un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para insertar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para embarcar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas Ymr.</source>
        <translation>Comando para desembarcar un layout de un grupo de áreas Ymr.</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envío de log de desconexión</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar un permiso especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para insertar el punto de referencia de una incidencia</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Kx71</source>
        <translation>Comando para obtener la lista de secuencias de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Kx71</source>
        <translation>Comando para obtener los detalles de secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Kx71</source>
        <translation>Comando para eliminar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Kx71</source>
        <translation>Comando para embarcar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Kx71</source>
        <translation>Comando para desembarcar una secuencia de macros Kx71</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para cambio de ruta en operación</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Dlv</source>
        <translation>Comando de insertar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Dlv</source>
        <translation>Comando de eliminar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Dlv</source>
        <translation>Comando de actualizar alerta Dlv</translation>
    </message>
    <message>
        <source>Comando de alertas Dlv/Fenn-300</source>
        <translation>Comando de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Dlv/Fenn-300</source>
        <translation>Comando de asociación de alertas Dlv/Fenn-300</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Vuzer</source>
        <translation>Comando de insertar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Vuzer</source>
        <translation>Comando de eliminar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Vuzer</source>
        <translation>Comando de actualizar alerta Vuzer</translation>
    </message>
    <message>
        <source>Comando de alertas Vuzer</source>
        <translation>Comando de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vuzer</source>
        <translation>Comando de asociación de alertas Vuzer</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para insertar o actualizar un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitud de datos de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitud de la lista de conductores</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obtener las últimas contraseñas del conductor predeterminado del vehículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Horvalinta</source>
        <translation>Comando de insertar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Horvalinta</source>
        <translation>Comando de eliminar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Horvalinta</source>
        <translation>Comando de actualizar alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Horvalinta</source>
        <translation>Comando de asociación de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de alertas Horvalinta</source>
        <translation>Comando de alertas Horvalinta</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Melqurda Light</source>
        <translation>Comando de insertar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Melqurda Light</source>
        <translation>Comando de eliminar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Melqurda Light</source>
        <translation>Comando de actualizar alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Melqurda Light</source>
        <translation>Comando de asociación de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de alertas Melqurda Light</source>
        <translation>Comando de alertas Melqurda Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir prueba de pánico para vehículo ejecutado con éxito</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de insertar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Vorlak Caminhoneiro</source>
        <translation>Comando de eliminar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Vorlak Caminhoneiro</source>
        <translation>Comando de actualizar alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de asociación de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de alertas Vorlak Caminhoneiro</source>
        <translation>Comando de alertas Vorlak Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout Wrp8 Embarcado com Sucesso</source>
        <translation>Layout Wrp8 Embarcado con Éxito</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes frame</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil guardado con éxito.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Actualización realizada con éxito</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil eliminado con éxito</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de Layout de Hoja de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de Layout de Hoja de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificación completada con éxito</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitud de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Error al cargar las áreas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Eliminar área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas en línea</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de insertar área con descripción</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de insertar área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obtener la configuración del login del usuario</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obtener justificación</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Actualizar justificación</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Borrar justificación</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para mantenimiento de fichadas</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserción manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Eliminación manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obtener Frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Actualizar Frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Borrar Frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para buscar el valor del área mínima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para buscar rutas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para eliminar una ruta</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para insertar/modificar una ruta</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando token de video de incidencia</translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>La versión actual del software ya no se acepta. Por favor, actualizá a la versión </translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Não foi possí­vel fazer a conexão. Tente novamente.</source>
        <translation>No fue posi­ble establecer la conexión. Intentá de nuevo.</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obteniendo datos: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obteniendo datos: Actuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obteniendo datos: Vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obteniendo datos: últimas posiciones de los vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obteniendo datos: Incidencias pendientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obteniendo datos: Registro de informes</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando vencido</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout Actual</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de vehí­culos</translation>
    </message>
    <message>
        <source>Comando last veí­culos</source>
        <translation>Comando last vehí­culos</translation>
    </message>
    <message>
        <source>Comando mascaramento de saí­das</source>
        <translation>Comando de enmascaramiento de sali­das</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos</source>
        <translation>Comando de asociar alerta a vehí­culos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veí­culos na rota</source>
        <translation>Comando de solicitud de vehí­culos en la ruta</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação</source>
        <translation>Comando de ini­cio de operación</translation>
    </message>
    <message>
        <source>Comando de associar login a veí­culos</source>
        <translation>Comando de asociar login a vehí­culos</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saí­das</source>
        <translation>Comando de modo seguro de sali­das</translation>
    </message>
    <message>
        <source>Comando de veí­culos gerenciadora</source>
        <translation>Comando de vehí­culos de la gestora</translation>
    </message>
    <message>
        <source>Comando de iní­cio de operação sequenciamento macro</source>
        <translation>Comando de ini­cio de operación de secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Dlv</source>
        <translation>Comando de asociar alerta a vehí­culos Dlv</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veí­culos Vuzer</source>
        <translation>Comando de asociar alerta a vehí­culos Vuzer</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>El driver sqlite no está disponible.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error al intentar abrir la base en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error al poblar la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao finalizar a transação na base local. Os dados não foram gravados.
Detalhes: </source>
        <translation>Error al finalizar la transacción en la base local. Los datos no se guardaron.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error al crear índices en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>a tabela não pertence à base local.</source>
        <translation>la tabla no pertenece a la base local.</translation>
    </message>
    <message>
        <source>Erro ao excluir a tabela %1.
Detalhes: </source>
        <translation>Error al eliminar la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al modificar datos en la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de acao_embarcada_qb900.
Detalhes: </source>
        <translation>No se pudo eliminar de acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela layout_acao_qb900.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla layout_acao_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_qb900.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_acao_embarcada_qb900.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>No se pudo eliminar el evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla eventos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta Eventos_veículos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; ou o grupo &quot;%2&quot; não é um número.</source>
        <translation>el id &quot;%1&quot; o el grupo &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>o id &quot;%1&quot; não é um número.</source>
        <translation>el id &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla idioma.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela JUSTIFICATIVA.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla JUSTIFICATIVA.
Detalles: </translation>
    </message>
    <message>
        <source>%1 ids para %2 textos.</source>
        <translation>%1 ids para %2 textos.</translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela justificativa.
Detalhes: </source>
        <translation>Error al limpiar la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error al verificar si existe un punto de referencia embarcado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si hay pánico.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la columna veivideovigilancia de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_rota.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area.
Detalhes: </source>
        <translation>Error al limpiar la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontos_area.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al limpiar la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioYmr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela audioYmr.
Detalhes: </source>
        <translation>Error al limpiar la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al limpiar la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_ymr.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela circular.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla circular.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_ymr.
Detalhes: </source>
        <translation>No se pudo eliminar el registro de area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_ymr.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela area_circular.
Detalhes: </source>
        <translation>Error al limpiar la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_ymr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_ymr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioYmr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla audioYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontosReferenciaEmbarcadosYmr.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>No se pudo actualizar el login en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>No se pudo eliminar el login.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>No se pudo eliminar de login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login.
Detalhes: </source>
        <translation>Error al limpiar la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela login_veiculo.
Detalhes: </source>
        <translation>Error al limpiar la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupo_comando.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al limpiar la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al limpiar la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla logins.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al limpiar la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al limpiar la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar conductores de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar el conductor de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela filial.
Detalhes: </source>
        <translation>Error al limpiar la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al limpiar la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source> - Grupo Excluído</source>
        <translation> - Grupo Eliminado</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela ocorrencia.
Detalhes: </source>
        <translation>Error al limpiar la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>No se pudo actualizar la incidencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>No se pudo eliminar la incidencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>No se pudieron eliminar las incidencias del vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>No se pudo actualizar el estado de video de la incidencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si fue visualizada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en getOcorrencias.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para el resumen.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasNaoVisualizadas.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasResumoFiltro.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de incidencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>identificador de veículo inválido: %1</source>
        <translation>identificador de vehículo inválido: %1</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio_posicoes
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al limpiar la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignición</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Muni­cipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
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
        <translation>Memoria</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Punto Ref. Emb.</translation>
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
        <translation>Error al obtener datos de la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Error al crear la tabla </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al insertar/borrar datos en la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar de la macro relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>No se pudo eliminar de la macro principal relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_teclado_kx71.
Detalhes: </source>
        <translation>No se pudo eliminar de layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla detalhe_macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_kx71.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_macro_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_kx71_atual.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_kx71_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.
Detalhes: </source>
        <translation>Error al obtener mtkxtmttoid de la tabla macro_teclado_kx71.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>No se pudo eliminar el cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>No se pudo eliminar el vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error al insertar datos en la tabla atuador
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla atuador.
Detalles: </translation>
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
        <translation>&amp;Archivo</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Se produjo una respuesta inesperada del servidor al ejecutar el comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verificá que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor, verificá el servidor y el puerto.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>Se produjo el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Comando não enviado</source>
        <translation>Comando no enviado</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor. O comando não foi enviado: </source>
        <translation>No hay conexión con el servidor. El comando no se envió: </translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>O comando é grande demais para um pedido ao servidor.</source>
        <translation>El comando es demasiado grande para un pedido al servidor.</translation>
    </message>
    <message>
        <source>O comando contém uma coordenada que não é um número finito.</source>
        <translation>El comando contiene una coordenada que no es un número finito.</translation>
    </message>
    <message>
        <source>O comando não foi enviado: </source>
        <translation>El comando no fue enviado: </translation>
    </message>
    <message>
        <source>Não há conexão com o servidor.</source>
        <translation>No hay conexión con el servidor.</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente no conectado</translation>
    </message>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>No se puede inicializar el servidor interno. Introduzca otra puerta.</translation>
    </message>
    <message>
        <source>Não foi possível escrever resposta exata para o Google Earth</source>
        <translation>No se pudo escribir una respuesta exacta a Google Earth</translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Não foi possível ler a foto gravada do motorista.</source>
        <translation>No se pudo leer la foto guardada del conductor.</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>O nome da Rota contém caracteres não aceitos: %1</source>
        <translation>El nombre de la Ruta contiene caracteres no aceptados: %1</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>Aguardando o serviço de rotas...</source>
        <translation>Esperando el servicio de rutas...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>O serviço de rotas não respondeu a tempo!</source>
        <translation>¡El servicio de rutas no respondió a tiempo!</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Coordenada inválida no marcador &quot;%1&quot;: %2, %3</source>
        <translation>Coordenada inválida en el marcador &quot;%1&quot;: %2, %3</translation>
    </message>
    <message>
        <source>Rotas não enviadas ao servidor:</source>
        <translation>Rutas no enviadas al servidor:</translation>
    </message>
    <message>
        <source>As demais rotas foram enviadas ao servidor.</source>
        <translation>Las demás rutas fueron enviadas al servidor.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>¡Información enviada al servidor!</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAbstract</name>
    <message>
        <source>Desconhecido (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>O motorista </source>
        <translation>El conductor </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> tiene la contraseña </translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases personalizadas</translation>
    </message>
    <message>
        <source>Lista de Frases:</source>
        <translation>Lista de frases:</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Activas</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inactivas</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Lista de Layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas en línea</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>AvisoAbertura</name>
    <message>
        <source>Não foi possível abrir o vídeo da ocorrência.</source>
        <translation>No se pudo abrir el video de la ocurrencia.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o Chat-Online.</source>
        <translation>No se pudo abrir el Chat-Online.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o relatório.</source>
        <translation>No se pudo abrir el informe.</translation>
    </message>
    <message>
        <source>Não foi possível abrir as posições dos veículos no Google Earth.</source>
        <translation>No se pudieron abrir las posiciones de los vehículos en Google Earth.</translation>
    </message>
    <message>
        <source>Instale um navegador web (Chromium ou Firefox).</source>
        <translation>Instalá un navegador web (Chromium o Firefox).</translation>
    </message>
    <message>
        <source>Instale um programa que abra arquivos .kml (como o Google Earth).</source>
        <translation>Instalá un programa que abra archivos .kml (como Google Earth).</translation>
    </message>
</context>
</TS>

#ifndef FRMCONFIG_H
#define FRMCONFIG_H

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QTime>

#include <cstdint>

#include "ui_dlgConfig.h"
#include "widgets/detalhependente.h"

class QApplication;
class QHBoxLayout;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRegExpValidator;
class QStandardItemModel;
class QVBoxLayout;
class cliConf;
class frmMain;

// One allowed address of an IP-restriction profile: "IP:", the address, "+" and "-".
class FrameIpRestricao : public QFrame
{
    Q_OBJECT

public:
    explicit FrameIpRestricao(QWidget* parent);
    ~FrameIpRestricao() override;

    // True when the whole text is an address the validator accepts.
    bool ipValido() const;

    QLabel* lblIp;
    QLineEdit* ledtIp;
    QPushButton* btnAdicionar;
    QPushButton* btnRemover;

signals:
    void removerIpRestricao(QWidget* w);

public slots:
    void btnRemClicked();

private:
    QHBoxLayout* layout;
    QRegExpValidator* validadorIp;
};

// Table whose select-all toggles between every row and none.
class QDTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit QDTable(QWidget* parent);
    bool getSelecionarTudo() const { return selecionarTudo; }

public slots:
    void selectAll() override;

private:
    bool selecionarTudo = false;
};

// The configuration dialog: workstation settings, the settings the service keeps for the
// operator, the brand looks and the IP-restriction profiles.
class frmConfig : public QDialog, public Ui::dlgConfig
{
    Q_OBJECT

public:
    frmConfig(QWidget* parent, cliConf* conf, QApplication* app, frmMain* principal, const QString& versao);
    ~frmConfig() override;

    void limpar();
    QTime getTempoUpdateGoogle() const { return tempoUpdateGoogle; }
    void setTempoUpdateGoogle(const QTime& tempo);
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool ligado);
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool enviar);
    bool getAjustarColunas() const { return ajustarColunas; }
    void setAjustarColunas(bool ajustar);
    bool getAjustarLinhas() const { return ajustarLinhas; }
    void setAjustarLinhas(bool ajustar);
    uint32_t getCorOcorrencia() const { return corOcorrencia; }
    void setCorOcorrencia(uint32_t cor) { corOcorrencia = cor; }
    uint32_t getCorSemSinal() const { return corSemSinal; }
    void setCorSemSinal(uint32_t cor) { corSemSinal = cor; }
    bool getResetar() const;
    bool isLogado() const { return logado; }
    QCheckBox* getCaixaKeepAlive() const { return chkKeepAlive; }
    QGroupBox* getGrbMudancaLayout() const { return grbMudancaLayout; }

    uint32_t getModoPerfil() const { return modoPerfil; }
    QVBoxLayout* getLayoutIps() const { return layoutIps; }
    QDTable* getTblLogins() const { return tblLogins; }
    QListView* getTzLista() const { return tzLista; }
    QStandardItemModel* getTzModelo() const { return tzModelo; }

    // Minutes of an expiry entry; 2880 for no entry.
    static uint32_t minutosExpiracao(int indice);
    static int indiceExpiracao(uint32_t minutos);

signals:
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void ajustarTamColunas(bool checked);
    void ajustarTamLinhas(bool checked);
    void keepCLicked(bool checked);
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial);
    void signalEnviarUserConfigs();
    void signalExibirEscolhaReiniciarQanduIdioma(char origem);
    void signalProxyAlterado();
    void repintarTabela();
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);

public slots:
    int exec() override;
    void reject() override;
    void logon();
    void logoff();
    void setEstilo(const QString& posEstilo);
    void on_cmbEstilo_currentIndexChanged(int estilo);
    void setRadioCrescenteChanged(bool);
    void setRadioDecrescenteChanged(bool);
    void setTextChanged(const QString& texto);
    void setHorasChanged(const QString& texto);
    void on_btnOk_clicked();
    void on_btnCancelar_clicked();
    void on_chkAjusteColunas_clicked(bool checked);
    void on_chkAjusteLinhas_clicked(bool checked);
    void on_chkKeepAlive_clicked(bool checked);
    void on_chkEnviarLogConexao_clicked(bool checked);
    void on_rbtnPortaPadrao_toggled(bool checked);
    void on_tmedtTempoUpdateGoogle_timeChanged(const QTime& time);
    void on_tbtnCorOcorrencia_clicked();
    void on_tbtCorSemSinal_clicked();
    void on_tbtnAlertaSom_clicked();
    void on_tbtnPanicoSom_clicked();
    void on_tbtnTextoLivreSom_clicked();
    void on_tbtnMacroSom_clicked();
    void on_chkAlertaSom_toggled(bool checked);
    void on_chkPanicoSom_toggled(bool checked);
    void on_chkTextoLivreSom_toggled(bool checked);
    void on_chkMacroSom_toggled(bool checked);
    void on_chkUsarProxy_toggled(bool checked);

    // Settings kept by the service.
    void getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void confTempoExp();
    void on_rbTzPadrao_clicked();
    void on_rbTzDiferente_clicked();
    void on_rbIdiomaPadrao_clicked();
    void on_rbIdiomaDiferente_clicked();

    // Brand looks.
    void setLookAndFeel(uint16_t pLayout);
    void configurarLookAndFeel(uint16_t pLayout);
    void setLookAndFeelBrakenvale(bool checked);
    void setLookAndFeelVorlak(bool checked);
    void setLookAndFeelCorvessa(bool checked);
    void tratarLookAndFeel(uint16_t iLookAndFeel);

    // IP-restriction profiles.
    void getPerfilRestricaoOk(int16_t nrTicket, QList<QStringList> lstPerfilIp);
    void getIpsRestricaoOk(int16_t nrTicket, QList<QStringList> lstIpsRestricao);
    void getLoginsRestricaoOk(int16_t nrTicket, QList<QStringList> lstLoginsRestricao);
    FrameIpRestricao* adicionarIpRestricao();
    void removerIpRestricao(QWidget* w);
    void novoPerfil();
    void editarPerfil();
    void on_cbPerfil_activated(int index);
    void on_btnVincular_clicked();

private:
    // Settings kept by the service.
    void carregarPermissaoEspecial();
    QList<QCheckBox*> caixasPermissaoEspecial() const;
    void gravacaoServicoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    void carregarRegiaoIdioma();
    void ocultarTimezone();
    void gravarPermissaoEspecial();
    void gravarRegiaoIdioma();
    void selecionarTimezoneAtual(bool limparSelecao);
    bool isAdministrador() const;
    bool isAdministradorIp() const;

    // IP-restriction profiles.
    // What a profile button does, kept apart from its caption.
    enum class AcaoPerfil { Novo, Salvar, Excluir, Editar, Cancelar };
    void criarPainelIp();
    void definirAcao(QPushButton* botao, AcaoPerfil acao);
    void setModoPerfil(uint32_t modo);
    bool validarIps();
    void limparIps();
    QList<QString> listarIps() const;
    QList<uint32_t> listarLoginsSelecionados() const;
    void limparTabelaLogins();
    void mostrarIps(const QStringList& ips);
    void perfilTerminado(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // The service accepted the delete of profile id: it leaves the box and any edit of it.
    void perfilExcluido(uint32_t id);
    void ajustarVincular();
    // The profile chosen in the box; 0 with "Selecione...".
    uint32_t perfilEscolhido() const;

    void mostrarOrdem();
    void mostrarMapaMapServerEnd();
    bool mapaMapServerEndAlterado() const;
    void mostrarCor(QLabel* amostra, uint32_t cor, int altura);
    void escolherCor(uint32_t& cor, QLabel* amostra);
    void escolherArquivoSom(QLineEdit* campo);
    QString validar() const;

    // Values at the last opening or OK, given back when the dialog is cancelled.
    struct Abertura {
        uint32_t corOcorrencia = 0;
        uint32_t corSemSinal = 0;
        uint32_t ordem = 0;
        int32_t numOcorrencias = 10;
        int32_t horasOcorrencias = 6;
        uint16_t lookAndFeel = 1;
    };

    QString nomeClasse = QStringLiteral("frmConfig");
    Abertura abertura;
    bool aberto = false;
    // The tabs "Comandos" and "Google Earth" are out while in configuration mode.
    bool abasRetiradas = false;
    cliConf* conf;
    frmMain* principal;
    QString versao;
    // The private map server's address as last shown in its field.
    QString mapaMapServerEndMostrado;
    // The map source button checked when the stored source was last shown: a source no
    // button names stays stored until the operator picks one.
    QAbstractButton* fonteMapaMostrada = nullptr;
    QAbstractButton* fonteMapaMarcada() const;
    // The command expiry times as the service last sent them (minutes; 2880: none).
    static constexpr uint32_t SEM_EXPIRACAO = 2880;
    uint32_t tempoExpGprsGuardado = SEM_EXPIRACAO;
    uint32_t tempoExpSatelitalGuardado = SEM_EXPIRACAO;
    bool logado = false;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    bool keepAlive = false;
    bool enviarLogConexao = false;
    int indiceEstilo = 0;
    QTime tempoUpdateGoogle;
    uint32_t corOcorrencia = 0;
    uint32_t corSemSinal = 0;
    uint32_t modoPerfil = 0;
    uint32_t modoPerfilAnterior = 0;
    // As the form captions them.
    AcaoPerfil acaoA = AcaoPerfil::Novo;
    AcaoPerfil acaoB = AcaoPerfil::Editar;
    QVBoxLayout* layoutIps = nullptr;
    QDTable* tblLogins = nullptr;
    QFrame* paiIps = nullptr;
    QStandardItemModel* tzModelo = nullptr;
    QListView* tzLista = nullptr;
    QItemSelectionModel* tzSelecao = nullptr;
    // The addresses and the logins of the profile chosen, asked when it is chosen.
    detalhePendente detalheIps;
    detalhePendente detalheLogins;
    // Special masks sent, by ticket, until the service answers; the boxes wait meanwhile.
    QHash<uint16_t, uint64_t> permissoesEnviadas;
    bool permissaoAguardando = false;
    // Expiry times sent, by ticket, until the service answers.
    struct ExpiracaoEnviada
    {
        uint32_t gprs = 0;
        uint32_t satelital = 0;
        uint8_t gerarPopUp = 0;
    };
    QHash<uint16_t, ExpiracaoEnviada> expiracoesEnviadas;
    // The addresses the service holds for the profile ipsGuardadosDe, put back by Cancelar.
    QStringList ipsGuardados;
    uint32_t ipsGuardadosDe = 0;
    // Profile saves sent, by ticket, until the service answers.
    struct PerfilEnviado
    {
        uint32_t id = 0;
        QString nome;
        QStringList ips;
    };
    QHash<uint16_t, PerfilEnviado> perfisEnviados;
    // The link of logins waits for the one sent for the chosen profile.
    bool vincularAguardando = false;
    QString dicaVincular;
    QHash<QCheckBox*, QString> dicasPermissao;
};

#endif

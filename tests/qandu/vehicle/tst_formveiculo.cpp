// The vehicle window's form as built by setupUi on a bare dialog: every widget with its class,
// container, place, text and initial state, the layouts, the tabs, the inputs' limits, the
// keyboard order and the form's own connections; and the same form inside the window.
#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "ui_dlgVeiculo.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const QString DADOS_VEICULO = QStringLiteral("Dados do ve\u00ed\u00adculo");

// The layout that holds the widget (or the layout) directly, searched from the top layout of
// the widget that owns it.
QLayout* layoutQueContem(QLayout* topo, const std::function<int(QLayout*)>& indice)
{
    if (!topo)
        return nullptr;
    if (indice(topo) >= 0)
        return topo;
    for (int i = 0; i < topo->count(); ++i)
        if (QLayout* filho = topo->itemAt(i)->layout())
            if (QLayout* achado = layoutQueContem(filho, indice))
                return achado;
    return nullptr;
}

int indiceItem(QLayout* l, QLayoutItem* item)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->itemAt(i) == item)
            return i;
    return -1;
}

// "r/c", "r/c (m×n)" in a grid, "#k" (from 1) in a box; "-" outside any layout.
QString lugarNoLayout(QLayout* l, int i)
{
    if (!l || i < 0)
        return QStringLiteral("-");
    if (QGridLayout* g = qobject_cast<QGridLayout*>(l)) {
        int r, c, rs, cs;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        QString t = QStringLiteral("%1/%2").arg(r).arg(c);
        if (rs != 1 || cs != 1)
            t += QStringLiteral(" (%1×%2)").arg(rs).arg(cs);
        return t;
    }
    return QStringLiteral("#%1").arg(i + 1);
}

QLayout* layoutDoWidget(QWidget* w)
{
    if (!w->parentWidget())
        return nullptr;
    return layoutQueContem(w->parentWidget()->layout(), [w](QLayout* l) { return l->indexOf(w); });
}

QString lugar(QWidget* w)
{
    QLayout* l = layoutDoWidget(w);
    return lugarNoLayout(l, l ? l->indexOf(w) : -1);
}

QString lugarDoLayout(QLayout* filho)
{
    QWidget* dono = filho->parentWidget();
    if (!dono || dono->layout() == filho)
        return QString();
    QLayout* l = layoutQueContem(dono->layout(), [filho](QLayout* x) { return indiceItem(x, filho); });
    return lugarNoLayout(l, l ? indiceItem(l, filho) : -1);
}

QString politica(QWidget* w)
{
    const QMetaEnum e = QMetaEnum::fromType<QSizePolicy::Policy>();
    return QStringLiteral("%1/%2")
        .arg(QLatin1String(e.valueToKey(w->sizePolicy().horizontalPolicy())))
        .arg(QLatin1String(e.valueToKey(w->sizePolicy().verticalPolicy())));
}

QString textoDe(QWidget* w)
{
    if (QLabel* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (QAbstractButton* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (QLineEdit* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (QGroupBox* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (QTextEdit* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

bool mesmaImagem(const QIcon& icone, const QString& recurso)
{
    const QIcon esperado(recurso);
    const QSize tamanho = esperado.availableSizes().value(0, QSize(16, 16));
    const QImage a = icone.pixmap(tamanho).toImage();
    const QImage b = esperado.pixmap(tamanho).toImage();
    return !b.isNull() && a == b;
}

QVariantMap operator+(QVariantMap a, const QVariantMap& b)
{
    for (auto it = b.begin(); it != b.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// Read-only and bold: most value fields of the form.
const QVariantMap CAMPO{{"readOnly", true}, {"negrito", true}};
const QVariantMap EDITAVEL{{"readOnly", false}};

} // namespace

class tst_formveiculo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QDialog> dialogo;
    std::unique_ptr<Ui::dlgVeiculo> ui;

    template <typename T = QWidget>
    T* w(const QString& nome) const
    {
        return dialogo->findChild<T*>(nome);
    }

    // One widget of the form: name, class, parent's name, place, text, properties.
    struct Linha
    {
        QString nome, classe, pai, lugar, texto;
        QVariantMap props;
    };

    // Every widget of the form: class, parent, place in its container's layout, text, and the
    // properties the form sets. Line and text edits not marked read-only are editable, and no
    // font is bold unless marked.
    static QList<Linha> tabela()
    {
        QList<Linha> t;
        auto L = [&t](const QString& nome, const char* classe, const char* pai, const QString& lugar,
                      const QString& texto = QString(), const QVariantMap& props = {}) {
            t << Linha{nome, QString::fromLatin1(classe), QString::fromLatin1(pai), lugar, texto, props};
        };
        const auto rc = [](int r, int c) { return QStringLiteral("%1/%2").arg(r).arg(c); };

        // The window and its button row.
        L("tabWidget", "QTabWidget", "dlgVeiculo", "0/0");
        L("btnConfigModulo", "QPushButton", "dlgVeiculo", "#1", QStringLiteral("Configurações do Módulo"),
          {{"enabled", false}});
        L("btnOk", "QPushButton", "dlgVeiculo", "#3", "Ok");

        // Tab 0.
        L("groupBox", "QGroupBox", "tabDados", "0/0 (1×3)", DADOS_VEICULO);
        L("groupBox_2", "QGroupBox", "tabDados", "2/0", QStringLiteral("Acessórios"), {{"minimumWidth", 260}});
        L("groupBox_3", "QGroupBox", "tabDados", "2/1", "Sensores");
        L("groupBox_4", "QGroupBox", "tabDados", "2/2", "Atuadores");
        L("groupBox_5", "QGroupBox", "tabDados", "3/0 (1×3)", QStringLiteral("Dados  da posição"));

        L("lblCliente", "QLabel", "groupBox", "0/0", "Cliente:");
        L("ledtCliente", "QLineEdit", "groupBox", "0/1 (1×4)", QString(), CAMPO);
        L("lblVelocidade", "QLabel", "groupBox", "0/5", "Velocidade:");
        L("ledtVelocidade", "QLineEdit", "groupBox", "0/6", QString(), CAMPO);
        L("lblPlaca", "QLabel", "groupBox", "1/0", "Placa:");
        L("ledtPlaca", "QLineEdit", "groupBox", "1/1 (1×2)", QString(), CAMPO);
        L("lblCor", "QLabel", "groupBox", "1/3", "Cor:");
        L("ledtCor", "QLineEdit", "groupBox", "1/4", QString(), CAMPO);
        L("lblHodometro", "QLabel", "groupBox", "1/5", QStringLiteral("Hodômetro:"));
        L("ledtHodometro", "QLineEdit", "groupBox", "1/6", QString(),
          CAMPO + QVariantMap{{"familia", "Sans Serif"}, {"pontos", 9}});
        L("lblModelo", "QLabel", "groupBox", "2/0", "Modelo:");
        L("ledtModelo", "QLineEdit", "groupBox", "2/1 (1×4)", QString(), CAMPO);
        L("lblRpm", "QLabel", "groupBox", "2/5", "RPM:");
        L("ledtRpm", "QLineEdit", "groupBox", "2/6", QString(), CAMPO);
        L("lblEqModelo", "QLabel", "groupBox", "3/0", "Equip. Modelo:");
        L("ledtEqModelo", "QLineEdit", "groupBox", "3/1 (1×4)", QString(), CAMPO);
        L("lblBateria", "QLabel", "groupBox", "3/5", "Bateria:");
        L("ledtBateria", "QLineEdit", "groupBox", "3/6", QString(), CAMPO);
        L("lblMotorista", "QLabel", "groupBox", "4/0", "Motorista:");
        L("ledtMotorista", "QLineEdit", "groupBox", "4/1 (1×4)", QStringLiteral("Não logado"), CAMPO);
        L("lblHorimetro", "QLabel", "groupBox", "4/5", QStringLiteral("Horímetro:"));
        L("ledtHorimetro", "QLineEdit", "groupBox", "4/6", QString(), CAMPO);

        const QStringList lampadas{"Ignicao", "Bloqueio", "Gps", "Satelite", "Operacao"};
        const QStringList textosLampadas{QStringLiteral("Ignição"), "Bloqueio", "GPS", QStringLiteral("Satélite"),
                                         QStringLiteral("Em operação")};
        for (int i = 0; i < lampadas.size(); ++i) {
            L("lblPixmap" + lampadas[i], "QLabel", "groupBox", rc(i, 0));
            L("lbl" + lampadas[i], "QLabel", "groupBox", rc(i, 1), textosLampadas[i]);
        }

        const char* const rotulos[3] = {"lblAd%1", "lbltd%1", "lblum%1"};
        const char* const campos[3] = {"ledtAd%1Valor", "ledtTd%1Valor", "ledtUm%1Valor"};
        const char* const textos[3] = {"Temperatura %1:", "Temperatura Digital %1:", "Umidade Digital %1:"};
        for (int r = 0; r < 3; ++r)
            for (int n = 1; n <= 3; ++n) {
                L(QString::fromLatin1(rotulos[r]).arg(n), "QLabel", "tabDados", rc(r, 2 * n - 2),
                  QString::fromLatin1(textos[r]).arg(n));
                const int largura = (r == 0 && n == 3) ? 102 : 50;
                L(QString::fromLatin1(campos[r]).arg(n), "QLineEdit", "tabDados", rc(r, 2 * n - 1), QString(),
                  CAMPO + QVariantMap{{"minimumWidth", largura}});
            }
        L("lblPixmapPanico", "QLabel", "tabDados", "0/2", QString(), {{"politica", "Fixed/Preferred"}});
        L("lblPanico", "QLabel", "tabDados", "0/3", QStringLiteral("Alerta de Pânico"));
        L("lblPixmapPanicoTeste", "QLabel", "tabDados", "1/2", QString(), {{"politica", "Fixed/Preferred"}});
        L("lblPanicoTeste", "QLabel", "tabDados", "1/3", QStringLiteral("Teste Pânico"));

        for (int n = 1; n <= 4; ++n) {
            L(QStringLiteral("lblPixmapAcessorio%1").arg(n), "QLabel", "groupBox_2", rc(n - 1, 0));
            L(QStringLiteral("lblAcessorio%1").arg(n), "QLabel", "groupBox_2", rc(n - 1, 1));
            L(QStringLiteral("lblCam%1").arg(n), "QLabel", "groupBox_2", rc(n - 1, 0), QStringLiteral("CAM%1").arg(n));
            L(QStringLiteral("ledtCam%1").arg(n), "QLineEdit", "groupBox_2", rc(n - 1, 1), QString(), CAMPO);
        }
        for (int n = 1; n <= 12; ++n) {
            L(QStringLiteral("lblPixmapSensor%1").arg(n), "QLabel", "groupBox_3", rc(n - 1, 0));
            L(QStringLiteral("lblSensor%1").arg(n), "QLabel", "groupBox_3", rc(n - 1, 2));
        }
        L("lblPixmapAtuador", "QLabel", "groupBox_4", "0/0");
        L("lblAtuador", "QLabel", "groupBox_4", "0/1");
        for (int n = 1; n <= 8; ++n) {
            L(QStringLiteral("lblPixmapAtuador%1").arg(n), "QLabel", "groupBox_4", rc(n, 0));
            L(QStringLiteral("lblAtuador%1").arg(n), "QLabel", "groupBox_4", rc(n, 1));
        }

        L("lblData", "QLabel", "groupBox_5", "0/0", "Data:");
        L("ledtData", "QLineEdit", "groupBox_5", "0/1", QString(), CAMPO);
        L("lblLatitude", "QLabel", "groupBox_5", "0/2", "Latitude:");
        L("ledtLatitude", "QLineEdit", "groupBox_5", "0/3", QString(), CAMPO + QVariantMap{{"maximumWidth", 85}});
        L("lblLongitude", "QLabel", "groupBox_5", "0/4", "Longitude:");
        L("ledtLongitude", "QLineEdit", "groupBox_5", "0/5", QString(), CAMPO + QVariantMap{{"maximumWidth", 85}});
        L("lblUf", "QLabel", "groupBox_5", "0/6", "UF:");
        L("ledtUf", "QLineEdit", "groupBox_5", "0/7", QString(), CAMPO + QVariantMap{{"maximumWidth", 30}});
        L("lblMunicipio", "QLabel", "groupBox_5", "1/0", QStringLiteral("Município:"));
        L("ledtMunicipio", "QLineEdit", "groupBox_5", "1/1", QString(), CAMPO);
        L("lblRua", "QLabel", "groupBox_5", "1/2", "Rua:");
        L("ledtRua", "QLineEdit", "groupBox_5", "1/3 (1×5)", QString(), CAMPO);
        L("lblReferencia", "QLabel", "groupBox_5", "#1", QStringLiteral("Ponto de referência próximo:"));
        L("ledtReferencia", "QLineEdit", "groupBox_5", "#2", QString(), CAMPO);

        // Tab 1.
        L("lblImagemData", "QLabel", "tabImagem", "#1", QString(), {{"maximumHeight", 23}});
        L("lblImagem", "QLabel", "tabImagem", "#2");
        L("btnSalvarImagem", "QPushButton", "tabImagem", "#2", "Salvar Imagem");

        // Tab 2.
        L("fraSenhaOffline", "QFrame", "tabSegurancaAtuacao", "0/0 (1×2)", QString(),
          {{"forma", int(QFrame::NoFrame)}, {"sombra", int(QFrame::Raised)}});
        L("grpSenha900", "QGroupBox", "tabSegurancaAtuacao", "1/0", "Senha offline", {{"politica", "Preferred/Fixed"}});
        L("grpDadosPosicao", "QGroupBox", "tabSegurancaAtuacao", "2/0", QStringLiteral("Dados da posição"));
        L("frame", "QFrame", "tabSegurancaAtuacao", "2/1 (3×1)", QString(),
          {{"politica", "Fixed/Fixed"}, {"minimumWidth", 250}, {"minimumHeight", 250}, {"forma", int(QFrame::Box)},
           {"sombra", int(QFrame::Raised)}});
        L("grpOpSolicitada", "QGroupBox", "tabSegurancaAtuacao", "3/0", QStringLiteral("Operação solicitada"));
        L("OperacaoSolicitadaQ7P", "QGroupBox", "tabSegurancaAtuacao", "4/0", QStringLiteral("Operação Solicitada"));
        L("grpGeraContraSenhaQb900", "QGroupBox", "tabSegurancaAtuacao", "7/0", "Contra-Senha",
          {{"politica", "Expanding/Expanding"}, {"maximumHeight", 200}});
        L("grpMotoristaPadrao", "QGroupBox", "tabSegurancaAtuacao", "8/0", QStringLiteral("Motorista Padrão"),
          {{"politica", "Expanding/Preferred"}, {"maximumHeight", 195}});

        L("grpSenha", "QGroupBox", "fraSenhaOffline", "#1", "Senha offline", {{"politica", "Preferred/Fixed"}});
        L("lblSenha", "QLabel", "grpSenha", "#1", "Senha:");
        L("ledtSenha", "QLineEdit", "grpSenha", "#2", QString(), EDITAVEL + QVariantMap{{"maxLength", 32}});
        L("btnGerarSenha", "QPushButton", "grpSenha", "#2", "Validar contra-senha");
        L("lblContraSenha", "QLabel", "grpSenha", "#1", "Contra-senha:");
        L("ledtContraSenha", "QLineEdit", "grpSenha", "#2", "contra-senha", CAMPO);

        L("lblSenha_2", "QLabel", "grpSenha900", "#1", "Senha:");
        L("ledtSenha900", "QLineEdit", "grpSenha900", "#2", QString(),
          EDITAVEL + QVariantMap{{"negrito", true}, {"familia", "Nimbus Mono L"}, {"inputMask", ""}});
        L("btnValidarSenha900", "QPushButton", "grpSenha900", "#4", "Validar senha");

        L("lblDataPosicao", "QLabel", "grpDadosPosicao", "0/0", "Data:");
        L("edtDataPosicao", "QLineEdit", "grpDadosPosicao", "0/1 (1×5)", QString(), CAMPO);
        L("lblMunicipioPosicao", "QLabel", "grpDadosPosicao", "1/0", QStringLiteral("Município:"));
        L("edtMunicipioPosicao", "QLineEdit", "grpDadosPosicao", "1/1 (1×3)", QString(), CAMPO);
        L("lblUfPosicao", "QLabel", "grpDadosPosicao", "1/4", "UF:");
        L("edtUfPosicao", "QLineEdit", "grpDadosPosicao", "1/5", QString(), CAMPO + QVariantMap{{"maximumWidth", 30}});
        L("lblPtoRefPosicao", "QLabel", "grpDadosPosicao", "2/0", "Pto. Ref:");
        L("edtPtoRefPosicao", "QLineEdit", "grpDadosPosicao", "2/1 (1×5)", QString(), CAMPO);
        L("lblLatitudePosicao", "QLabel", "grpDadosPosicao", "3/0", "Latitude:");
        L("edtLatitudePosicao", "QLineEdit", "grpDadosPosicao", "3/1", QString(),
          CAMPO + QVariantMap{{"politica", "Fixed/Fixed"}});
        L("lblLongitudePosicao", "QLabel", "grpDadosPosicao", "3/2", "Longitude:");
        L("edtLongitudePosicao", "QLineEdit", "grpDadosPosicao", "3/3 (1×3)", QString(),
          CAMPO + QVariantMap{{"politica", "Expanding/Fixed"}});

        L("lblImagemMapa", "QLabel", "frame", "0/0");

        L("lblDesativarModoSeguro", "QLabel", "grpOpSolicitada", "0/0 (1×2)", "Desativar Modo Seguro para:");
        L("lblPixOp01", "QLabel", "grpOpSolicitada", "1/0", QString(), {{"politica", "Maximum/Preferred"}});
        L("lblTextOp01", "QLabel", "grpOpSolicitada", "1/1", QString(), {{"politica", "Maximum/Preferred"}});

        L("label", "QLabel", "OperacaoSolicitadaQ7P", "0/0", QStringLiteral("Atuar na Saída"));
        L("lblImagemSaida", "QLabel", "OperacaoSolicitadaQ7P", "1/0", QString(),
          {{"politica", "Fixed/Minimum"}, {"minimumWidth", 20}});
        L("lbNomeSaida", "QLabel", "OperacaoSolicitadaQ7P", "1/1", QString(), {{"politica", "Expanding/Preferred"}});
        L("label_2", "QLabel", "OperacaoSolicitadaQ7P", "2/0", "Contra Senha");
        L("ContraSenhaQ7P", "QLineEdit", "OperacaoSolicitadaQ7P", "3/0 (1×2)", QString(),
          EDITAVEL + QVariantMap{{"enabled", false}});

        const QVariantMap desmarcado{{"checked", false}, {"autoExclusive", true}};
        L("rbtnUndoAlarme", "QRadioButton", "grpGeraContraSenhaQb900", "#1",
          QStringLiteral("Reset alarme mantendo perfil de seguraça"),
          desmarcado + QVariantMap{{"politica", "Preferred/Fixed"}});
        L("rbtnResetAlarme", "QRadioButton", "grpGeraContraSenhaQb900", "#2",
          QStringLiteral("Reset alarme limpando perfil de segurança"), desmarcado);
        L("chkSegEntrada", "QCheckBox", "grpGeraContraSenhaQb900", "#3", "Remover seg de todas Entradas",
          {{"checked", false}});
        L("chkSegSaida", "QCheckBox", "grpGeraContraSenhaQb900", "#4", QStringLiteral("Remover seg de todas Saídas"),
          {{"checked", false}});
        L("chkSegAcao", "QCheckBox", "grpGeraContraSenhaQb900", "#5", QStringLiteral("Desativa análise de ação Embarcada"),
          {{"checked", false}});
        L("btnGerarSenha900", "QPushButton", "grpGeraContraSenhaQb900", "#1", "Gerar Contra Senha");
        L("ledtContraSenha900", "QLineEdit", "grpGeraContraSenhaQb900", "#2", QString(),
          CAMPO + QVariantMap{{"politica", "Fixed/Fixed"}});

        L("btnMostrarSenhaMotoPadrao", "QPushButton", "grpMotoristaPadrao", "#1", QStringLiteral("Mostrar Motorista Padrão"));
        L("label_4", "QLabel", "grpMotoristaPadrao", "#1", "Login: ", {{"politica", "Fixed/Fixed"}});
        L("edtLoginMotoristaPadrao", "QLineEdit", "grpMotoristaPadrao", "#2", QString(),
          {{"readOnly", true}, {"politica", "Expanding/Preferred"}, {"maximumWidth", 140}, {"maximumHeight", 20}});
        L("label_10", "QLabel", "grpMotoristaPadrao", "#2", "Senha: ", {{"politica", "Fixed/Fixed"}});
        L("edtSenhaMotoristaPadrao", "QTextEdit", "grpMotoristaPadrao", "#3", QString(),
          {{"readOnly", true}, {"politica", "Preferred/Fixed"}, {"maximumWidth", 140}, {"maximumHeight", 60},
           {"mouseTracking", true}, {"cursorViewport", int(Qt::IBeamCursor)}});

        // Tab 3.
        L("widget", "QWidget", "tabSegurancaVormdt", "0/0");
        L("gbContraSenhaVormdt", "QGroupBox", "tabSegurancaVormdt", "0/1", "Contra Senha",
          {{"politica", "Expanding/Preferred"}});
        L("groupBox_6", "QGroupBox", "widget", "0/0", "Contra Senha", {{"politica", "Preferred/Preferred"}});
        L("groupBox_7", "QGroupBox", "groupBox_6", "0/0", "Senha Offline", {{"politica", "Expanding/Preferred"}});
        L("frmMapaVORMDT", "QFrame", "groupBox_6", "1/0", QString(),
          {{"politica", "Fixed/Fixed"}, {"forma", int(QFrame::StyledPanel)}, {"sombra", int(QFrame::Raised)}});
        L("lblMapaVormdt", "QLabel", "frmMapaVORMDT", "0/0", QString(),
          {{"politica", "Preferred/Preferred"}, {"minimumWidth", 250}, {"minimumHeight", 250}});
        L("label_3", "QLabel", "groupBox_7", "0/0", "Senha:", {{"politica", "Fixed/Fixed"}});
        // An empty masked field shows the mask's fixed hyphens.
        L("ledtSenhaVormdt", "QLineEdit", "groupBox_7", "0/1", "--",
          EDITAVEL + QVariantMap{{"politica", "Minimum/Preferred"}, {"inputMask", ">NNNNN-NNNNN-NNNNN"}});
        L("btnValidarSenhaVormdt", "QPushButton", "groupBox_7", "0/2", "Validar Senha",
          {{"politica", "Maximum/Preferred"}});
        L("groupBox_8", "QGroupBox", "groupBox_7", "1/0 (1×3)", QStringLiteral("Operação Solicitada"),
          {{"politica", "Preferred/Maximum"}});
        L("lbOperacaoSolicitadaVORMDT", "QLabel", "groupBox_8", "0/0", QStringLiteral("Operação Solicitada"),
          {{"politica", "Preferred/Maximum"}});
        L("groupBox_9", "QGroupBox", "groupBox_7", "2/0 (1×3)", QStringLiteral("Dados da Posição"),
          {{"politica", "Preferred/Preferred"}});
        const QVariantMap leitura{{"readOnly", true}, {"negrito", false}};
        L("label_5", "QLabel", "groupBox_9", "0/0", "Data:");
        L("ledtDataVORMDT", "QLineEdit", "groupBox_9", "0/1 (1×7)", QString(), leitura);
        L("label_8", "QLabel", "groupBox_9", "1/0", QStringLiteral("Minicípio:"), {{"politica", "Maximum/Preferred"}});
        L("ledtMunicipioVORMDT", "QLineEdit", "groupBox_9", "1/1 (1×4)", QString(),
          leitura + QVariantMap{{"politica", "Expanding/Fixed"}, {"esticarH", 9}});
        L("label_9", "QLabel", "groupBox_9", "1/5", "UF:", {{"politica", "Preferred/Preferred"}});
        L("ledtUFVORMDT", "QLineEdit", "groupBox_9", "1/7", QString(),
          leitura + QVariantMap{{"politica", "Expanding/Fixed"}, {"maximumWidth", 50}, {"maxLength", 2}});
        L("label_6", "QLabel", "groupBox_9", "2/0", "Latitude:");
        L("ledtLatitudeVORMDT", "QLineEdit", "groupBox_9", "2/1 (1×2)", QString(), leitura);
        L("label_7", "QLabel", "groupBox_9", "2/3", "Longitude:");
        L("ledtLongitudeVORMDT", "QLineEdit", "groupBox_9", "2/4 (1×4)", QString(), leitura);

        L("gbAlarmeVORMDT", "QGroupBox", "gbContraSenhaVormdt", "0/0", "Desligar Alarme",
          {{"politica", "Expanding/Preferred"}});
        L("gbLiberarSegurancaVORMDT", "QGroupBox", "gbContraSenhaVormdt", "0/1",
          QStringLiteral("Liberação de Segurança Solicitada/Liberada "));
        L("groupBox_10", "QGroupBox", "gbContraSenhaVormdt", "1/0 (1×2)", QString());
        L("rbManterMacroAtualVORMDT", "QRadioButton", "gbAlarmeVORMDT", "0/0", "Mantendo Macro Atual.",
          {{"checked", true}, {"autoExclusive", true}});
        L("rbReiniciarSequenciamentoVORMDT", "QRadioButton", "gbAlarmeVORMDT", "1/0", "Reiniciando Sequenciamento.",
          desmarcado);
        L("groupBox_12", "QGroupBox", "gbAlarmeVORMDT", "2/0", QStringLiteral("Liberar segurança das Entradas"));
        L("groupBox_14", "QGroupBox", "gbLiberarSegurancaVORMDT", "0/0", "Entradas",
          {{"politica", "Expanding/Preferred"}});
        L("groupBox_15", "QGroupBox", "gbLiberarSegurancaVORMDT", "0/1", QStringLiteral("Saídas"),
          {{"politica", "Expanding/Preferred"}});
        for (int n = 1; n <= 8; ++n) {
            L(QStringLiteral("chkAlarmeEntrada%1").arg(n, 2, 10, QLatin1Char('0')), "QCheckBox", "groupBox_12",
              rc(n - 1, 0), QStringLiteral("%1-").arg(n), {{"checked", false}});
            L(QStringLiteral("chkLiberarEntrada%1").arg(n, 2, 10, QLatin1Char('0')), "QCheckBox", "groupBox_14",
              rc(n - 1, 0), QStringLiteral("%1-").arg(n), {{"checked", false}});
        }
        for (int n = 1; n <= 5; ++n)
            L(QStringLiteral("chkLiberarSaida%1").arg(n, 2, 10, QLatin1Char('0')), "QCheckBox", "groupBox_15",
              rc(n - 1, 0), QStringLiteral("%1-").arg(n), {{"checked", false}});
        L("btnGerarContraSenha", "QPushButton", "groupBox_10", "0/0", "Gerar Contra Senha",
          {{"politica", "Expanding/Fixed"}});
        L("ledtContraSenhaVORMDT", "QLineEdit", "groupBox_10", "0/1", QString(),
          {{"readOnly", true}, {"politica", "Expanding/Fixed"}});
        return t;
    }

private slots:
    void init()
    {
        dialogo.reset(new QDialog);
        ui.reset(new Ui::dlgVeiculo);
        ui->setupUi(dialogo.get());
    }

    void cleanup()
    {
        ui.reset();
        dialogo.reset();
    }

    void janela()
    {
        QCOMPARE(dialogo->objectName(), QStringLiteral("dlgVeiculo"));
        QCOMPARE(dialogo->windowTitle(), QString());
        QCOMPARE(dialogo->windowModality(), Qt::NonModal);
        QCOMPARE(dialogo->size(), QSize(1351, 1146));
        QCOMPARE(politica(dialogo.get()), QStringLiteral("Fixed/Fixed"));
        QCOMPARE(dialogo->maximumSize(), QSize(16777215, 16777215));
        QGridLayout* grade = qobject_cast<QGridLayout*>(dialogo->layout());
        QVERIFY(grade);
        QCOMPARE(lugar(ui->tabWidget), QStringLiteral("0/0"));
        QCOMPARE(lugarDoLayout(layoutDoWidget(ui->btnOk)), QStringLiteral("1/0"));
        QVERIFY(mesmaImagem(ui->btnOk->icon(), QStringLiteral(":/main/imagens/ok.png")));
        QVERIFY(ui->btnConfigModulo->icon().isNull());
    }

    // A dialog that has a name keeps it; the window, unnamed, takes the form's.
    void nomeDoDialogo()
    {
        QDialog nomeado;
        nomeado.setObjectName(QStringLiteral("outroNome"));
        Ui::dlgVeiculo f;
        f.setupUi(&nomeado);
        QCOMPARE(nomeado.objectName(), QStringLiteral("outroNome"));

        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        frmVeiculo janela(nullptr, &conf);
        QCOMPARE(janela.objectName(), QStringLiteral("dlgVeiculo"));
    }

    void abas_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("0") << 0 << "tabDados" << "veiculo_mapa" << DADOS_VEICULO;
        QTest::newRow("1") << 1 << "tabImagem" << "cam1111" << QStringLiteral("Multimídia");
        QTest::newRow("2") << 2 << "tabSegurancaAtuacao" << "234" << QStringLiteral("Segurança de Atuação");
        QTest::newRow("3") << 3 << "tabSegurancaVormdt" << "234" << QStringLiteral("Segurança de Atuação");
        QTest::newRow("4") << 4 << "tabAlertas" << "resumo_eventos" << "Alertas (0)";
        QTest::newRow("5") << 5 << "tabTextoLivre" << "resumo_texto_livre" << "Texto livre (0)";
        QTest::newRow("6") << 6 << "tabMacros" << "resumo_macro_zolb" << "Macros (0)";
    }
    void abas()
    {
        QFETCH(int, indice);
        QFETCH(QString, pagina);
        QFETCH(QString, icone);
        QFETCH(QString, titulo);
        QTabWidget* t = ui->tabWidget;
        QCOMPARE(t->count(), 7);
        QCOMPARE(t->currentIndex(), 0);
        QCOMPARE(t->widget(indice)->objectName(), pagina);
        QCOMPARE(t->widget(indice)->metaObject()->className(), "QWidget");
        QCOMPARE(t->tabText(indice), titulo);
        QVERIFY(mesmaImagem(t->tabIcon(indice), QStringLiteral(":/main/imagens/%1.png").arg(icone)));
        QVERIFY(t->isTabEnabled(indice));
        if (indice >= 4) {
            // Filled by the window.
            QVERIFY(!t->widget(indice)->layout());
            QVERIFY(t->widget(indice)->children().isEmpty());
        }
    }

    void widgets_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("pai");
        QTest::addColumn<QString>("lugar");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariantMap>("props");
        for (const Linha& l : tabela())
            QTest::newRow(qPrintable(l.nome)) << l.nome << l.classe << l.pai << l.lugar << l.texto << l.props;
    }
    void widgets()
    {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, pai);
        QFETCH(QString, lugar);
        QFETCH(QString, texto);
        QFETCH(QVariantMap, props);

        QWidget* x = w(nome);
        QVERIFY2(x, qPrintable(nome));
        QCOMPARE(QString::fromLatin1(x->metaObject()->className()), classe);
        QVERIFY(x->parentWidget());
        QCOMPARE(x->parentWidget()->objectName(), pai);
        QCOMPARE(::lugar(x), lugar);
        QCOMPARE(textoDe(x), texto);
        if (QLabel* l = qobject_cast<QLabel*>(x))
            QVERIFY(l->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!x->isHidden());

        if (qobject_cast<QLineEdit*>(x) || qobject_cast<QTextEdit*>(x)) {
            QVERIFY2(props.contains("readOnly"), "read-only or editable: the table says which");
            QCOMPARE(x->property("readOnly").toBool(), props.value("readOnly").toBool());
        }
        QCOMPARE(x->font().bold(), props.value("negrito", false).toBool());
        QCOMPARE(x->isEnabled(), props.value("enabled", true).toBool());

        for (auto it = props.begin(); it != props.end(); ++it) {
            const QString chave = it.key();
            const QVariant esperado = it.value();
            QString atual;
            if (chave == "negrito" || chave == "enabled" || chave == "readOnly")
                continue;
            if (chave == "politica")
                atual = politica(x);
            else if (chave == "esticarH")
                atual = QString::number(x->sizePolicy().horizontalStretch());
            else if (chave == "familia")
                atual = x->font().family();
            else if (chave == "pontos")
                atual = QString::number(x->font().pointSize());
            else if (chave == "forma")
                atual = QString::number(qobject_cast<QFrame*>(x)->frameShape());
            else if (chave == "sombra")
                atual = QString::number(qobject_cast<QFrame*>(x)->frameShadow());
            else if (chave == "cursorViewport")
                atual = QString::number(qobject_cast<QTextEdit*>(x)->viewport()->cursor().shape());
            else {
                const QVariant v = x->property(qPrintable(chave));
                QVERIFY2(v.isValid(), qPrintable(chave));
                atual = v.toString();
            }
            QVERIFY2(atual == esperado.toString(),
                     qPrintable(QStringLiteral("%1: %2, esperado %3").arg(chave, atual, esperado.toString())));
        }
        // Sizes not set stay unbounded (or zero).
        if (!props.contains("maximumWidth"))
            QCOMPARE(x->maximumWidth(), QWIDGETSIZE_MAX);
        if (!props.contains("maximumHeight"))
            QCOMPARE(x->maximumHeight(), QWIDGETSIZE_MAX);
        if (!props.contains("minimumWidth"))
            QCOMPARE(x->minimumWidth(), 0);
        if (!props.contains("minimumHeight"))
            QCOMPARE(x->minimumHeight(), 0);
    }

    // The form has these widgets and no others (Qt's own inner widgets aside).
    void semOutrosWidgets()
    {
        QSet<QString> esperados;
        for (const Linha& l : tabela())
            esperados << l.nome;
        for (const char* p : {"tabDados", "tabImagem", "tabSegurancaAtuacao", "tabSegurancaVormdt", "tabAlertas",
                              "tabTextoLivre", "tabMacros"})
            esperados << QString::fromLatin1(p);
        QSet<QString> achados;
        for (QWidget* x : dialogo->findChildren<QWidget*>()) {
            const QString n = x->objectName();
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar*>(x->parentWidget()))
                continue;
            QVERIFY2(!achados.contains(n), qPrintable("repetido: " + n));
            achados << n;
        }
        QStringList sobra = (achados - esperados).values(), falta = (esperados - achados).values();
        sobra.sort();
        falta.sort();
        QVERIFY2(sobra.isEmpty(), qPrintable(sobra.join(' ')));
        QCOMPARE(falta, QStringList());
    }

    // Layouts: kind, spacing and margins where the form sets them (-1: the style's), and
    // the place of a nested layout in its container's. "@name" is the layout holding name.
    void layouts_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("espacamento");
        QTest::addColumn<int>("margens");
        QTest::addColumn<QString>("lugar");
        auto L = [](const char* chave, const char* tipo, int esp, int marg, const char* lugar = "") {
            QTest::newRow(chave) << QString::fromLatin1(chave) << QString::fromLatin1(tipo) << esp << marg
                                 << QString::fromUtf8(lugar);
        };
        L("dlgVeiculo", "grade", -1, -1);
        L("@btnOk", "horizontal", 6, 0, "1/0");
        L("tabDados", "grade", 6, 9);
        L("groupBox", "grade", 6, 9);
        L("@lblPixmapIgnicao", "grade", 6, 0, "0/7 (5×1)");
        L("@ledtAd1Valor", "grade", 6, 0, "1/0 (1×3)");
        L("@lblPixmapPanico", "grade", -1, 0, "3/5");
        L("groupBox_2", "grade", 6, 9);
        L("@ledtCam1", "grade", 6, 0, "5/0 (1×3)");
        L("groupBox_3", "grade", 6, 9);
        L("groupBox_4", "grade", 6, 9);
        L("groupBox_5", "grade", 6, 9);
        L("@ledtReferencia", "horizontal", 6, 0, "2/0 (1×8)");
        L("tabImagem", "vertical", 6, 9);
        L("@btnSalvarImagem", "horizontal", 6, 0, "#3");
        L("tabSegurancaAtuacao", "grade", -1, -1);
        L("fraSenhaOffline", "vertical", 6, 0);
        L("grpSenha", "horizontal", 6, 9);
        L("@ledtSenha", "horizontal", 6, 0, "#1");
        L("@ledtContraSenha", "horizontal", 6, 0, "#4");
        L("grpSenha900", "horizontal", 6, 9);
        L("grpDadosPosicao", "grade", 6, 9);
        L("frame", "grade", 0, 0);
        L("grpOpSolicitada", "grade", 6, 9);
        L("OperacaoSolicitadaQ7P", "grade", -1, -1);
        L("grpGeraContraSenhaQb900", "vertical", 6, 9);
        L("@btnGerarSenha900", "horizontal", 6, 0, "#6");
        L("grpMotoristaPadrao", "grade", -1, -1);
        L("@label_10", "horizontal", 10, -1, "0/3");
        L("@btnMostrarSenhaMotoPadrao", "vertical", -1, -1, "#1");
        L("@label_4", "horizontal", -1, -1, "#2");
        for (const char* g : {"tabSegurancaVormdt", "widget", "groupBox_6", "groupBox_7", "groupBox_8", "groupBox_9",
                              "frmMapaVORMDT", "gbContraSenhaVormdt", "gbAlarmeVORMDT", "groupBox_12",
                              "gbLiberarSegurancaVORMDT", "groupBox_14", "groupBox_15", "groupBox_10"})
            L(g, "grade", -1, -1);
        for (const char* p : {"tabAlertas", "tabTextoLivre", "tabMacros"})
            L(p, "nenhum", -1, -1);
    }
    void layouts()
    {
        QFETCH(QString, chave);
        QFETCH(QString, tipo);
        QFETCH(int, espacamento);
        QFETCH(int, margens);
        QFETCH(QString, lugar);
        QLayout* l = nullptr;
        if (chave.startsWith('@')) {
            QWidget* x = w(chave.mid(1));
            QVERIFY(x);
            l = layoutDoWidget(x);
        } else {
            QWidget* x = chave == "dlgVeiculo" ? dialogo.get() : w(chave);
            QVERIFY(x);
            l = x->layout();
        }
        if (tipo == "nenhum") {
            QVERIFY(!l);
            return;
        }
        QVERIFY(l);
        QString atual = QStringLiteral("outro");
        if (qobject_cast<QGridLayout*>(l))
            atual = QStringLiteral("grade");
        else if (QBoxLayout* b = qobject_cast<QBoxLayout*>(l))
            atual = b->direction() == QBoxLayout::LeftToRight ? QStringLiteral("horizontal")
                                                               : QStringLiteral("vertical");
        QCOMPARE(atual, tipo);
        if (espacamento >= 0)
            QCOMPARE(l->spacing(), espacamento);
        if (margens >= 0)
            QCOMPARE(l->contentsMargins(), QMargins(margens, margens, margens, margens));
        if (!lugar.isEmpty())
            QCOMPARE(lugarDoLayout(l), lugar);
        if (chave == "@btnGerarSenha900")
            QCOMPARE(l->sizeConstraint(), QLayout::SetMinimumSize);
    }

    // What the operator can type into the editable fields.
    void entradas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        const QString longo = QString(40, QLatin1Char('a'));
        QTest::newRow("senha: 32 caracteres") << "ledtSenha" << longo << QString(32, QLatin1Char('a'));
        QTest::newRow("UF: 2 caracteres") << "ledtUFVORMDT" << "SPX" << "SP";
        QTest::newRow("senha de dados: maiúsculas e hífens") << "ledtSenhaVormdt" << "abc12def34ghi56"
                                                             << "ABC12-DEF34-GHI56";
        QTest::newRow("senha de dados: só letras e dígitos") << "ledtSenhaVormdt" << "a*b c1d2e%3f4g5h6i7j8k9"
                                                             << "ABC1D-2E3F4-G5H6I";
        QTest::newRow("senha 900: sem máscara") << "ledtSenha900" << "ab-cd" << "ab-cd";
    }
    void entradas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QLineEdit* e = w<QLineEdit>(campo);
        QVERIFY(e);
        // The field's page made current, the window shown, so the keys reach the field.
        QWidget* pagina = e;
        while (pagina->parentWidget() && ui->tabWidget->indexOf(pagina) < 0)
            pagina = pagina->parentWidget();
        ui->tabWidget->setCurrentWidget(pagina);
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        if (e->isReadOnly()) {
            // Filled by the window's code: the limit holds for what it writes.
            e->setText(digitado);
        } else {
            e->setFocus();
            e->home(false);
            QTest::keyClicks(e, digitado);
        }
        QCOMPARE(e->text(), texto);
    }

    // Tab walks the data tab's register and position fields in the form's order and ends on
    // the Ok button.
    void ordemTab()
    {
        ui->tabWidget->setCurrentWidget(ui->tabDados);
        dialogo->show();
        QApplication::setActiveWindow(dialogo.get());
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
        ui->ledtPlaca->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui->ledtPlaca));
        const QStringList esperado{"ledtVelocidade", "ledtCor",       "ledtHodometro", "ledtModelo",    "ledtRpm",
                                   "ledtCliente",    "ledtBateria",   "ledtData",      "ledtLatitude",  "ledtLongitude",
                                   "ledtUf",         "ledtMunicipio", "ledtRua",       "ledtReferencia", "btnOk"};
        QStringList percorrido;
        for (int i = 0; i < esperado.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            percorrido << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        QCOMPARE(percorrido, esperado);
    }

    // Ok reaches accept(); the module button is disabled and does nothing.
    void botoes()
    {
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        QSignalSpy aceito(dialogo.get(), &QDialog::accepted);
        QSignalSpy modulo(ui->btnConfigModulo, &QPushButton::clicked);
        QTest::mouseClick(ui->btnConfigModulo, Qt::LeftButton);
        QCOMPARE(modulo.size(), 0);
        QCOMPARE(aceito.size(), 0);
        QVERIFY(dialogo->isVisible());
        QTest::mouseClick(ui->btnOk, Qt::LeftButton);
        QCOMPARE(aceito.size(), 1);
        QVERIFY(!dialogo->isVisible());
    }

    // The same form inside the window: Ok goes through the window's accept and hides it; the
    // module button stays disabled.
    void okNaJanela()
    {
        ModalBoxes caixas;
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        frmVeiculo janela(nullptr, &conf);
        QPushButton* ok = janela.findChild<QPushButton*>(QStringLiteral("btnOk"));
        QPushButton* modulo = janela.findChild<QPushButton*>(QStringLiteral("btnConfigModulo"));
        QVERIFY(ok && modulo);
        QVERIFY(!modulo->isEnabled());
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy aceito(&janela, &QDialog::accepted);
        QSignalSpy rejeitado(&janela, &QDialog::rejected);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(rejeitado.size(), 0);
        QVERIFY(!janela.isVisible());
        QVERIFY2(caixas.quantidade() == 0, qPrintable(caixas.ultima().titulo + ": " + caixas.ultima().texto));
    }
};

QTEST_MAIN(tst_formveiculo)
#include "tst_formveiculo.moc"

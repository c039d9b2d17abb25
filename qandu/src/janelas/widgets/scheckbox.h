#ifndef SCHECKBOX_H
#define SCHECKBOX_H

#include <QCheckBox>
#include <cstdint>

// Check box with a read-only mode (bit 0 of somenteLeitura) that swallows mouse and key input.
class SCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    SCheckBox(const QString& texto, QWidget* parent = nullptr);
    ~SCheckBox() override;

    void setSomenteLeitura(uint32_t valor) { somenteLeitura = valor; }
    uint32_t getSomenteLeitura() const { return somenteLeitura; }

signals:
    void statusAlterado(int state);

protected:
    bool event(QEvent* e) override;

private slots:
    void alterado(int state);

private:
    QString classe;
    uint32_t somenteLeitura = 0;
};

#endif // SCHECKBOX_H

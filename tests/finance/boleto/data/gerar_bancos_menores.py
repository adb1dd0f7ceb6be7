# Builds the reference files of Daycoval, Pine, Alfa, Rendimento, Cora, MoneyPlus, C6 and Original
# from the record positions, independently of the C++ writers, and prints the hand-checked slips
# (barcode and digitable line) the tests hold.
import os, datetime, sys
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w, (v,w); return s
def a(v,w): return v.ljust(w)[:w]
def write(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))

def mod10(s):
    tot=0; w=2
    for ch in reversed(s):
        p=int(ch)*w; tot+=p//10+p%10; w=1 if w==2 else 2
    return (10-tot%10)%10
def mod11(s, first=2, last=7):
    tot=0; w=first
    for ch in reversed(s):
        tot+=int(ch)*w; w=first if w==last else w+1
    return tot%11
def dv11p(s):   # remainder 1 gives "P", 0 gives "0"
    r=mod11(s); return 'P' if r==1 else '0' if r==0 else str(11-r)
def fator(venc):
    d=(venc-datetime.date(2000,7,3)).days
    return z(d%9000+1000,4)
def barras(banco, venc, cents, livre):
    assert len(livre)==25, livre
    b=z(banco,3)+'9'+fator(venc)+z(cents,10)+livre
    r=mod11(b,2,9); d=11-r
    d=1 if d in (0,10,11) else d
    return b[:4]+str(d)+b[4:]
def linha(cb):
    c1=cb[0:4]+cb[19:24]; c2=cb[24:34]; c3=cb[34:44]
    f=lambda c: c+str(mod10(c))
    c1,c2,c3=f(c1),f(c2),f(c3)
    return c1[:5]+'.'+c1[5:]+' '+c2[:5]+'.'+c2[5:]+' '+c3[:5]+'.'+c3[5:]+' '+cb[4]+' '+cb[5:19]
def slip(nome, banco, venc, cents, livre):
    cb=barras(banco, venc, cents, livre)
    print('%-12s %s  %s' % (nome, cb, linha(cb)))

D=datetime.date
def cora():
    for venc,cents,root,nn,cart in [(D(2025,3,10),12345,'11222333','0000000123','01'),
                                    (D(2026,1,15),999999,'52998224','0000004567','02')]:
        slip('cora', 403, venc, cents, '00000'+root+nn+cart)

if __name__=='__main__':
    for part in sys.argv[1:] or ['cora']:
        globals()[part]()

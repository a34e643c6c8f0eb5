<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAlarmFilterPlugin</name>
    <message>
        <location filename="calarmfilterplugin.cpp" line="25"/>
        <source>0-告警</source>
        <translation>0-Alarm</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="25"/>
        <source>1-内容</source>
        <translation>1-Content</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="34"/>
        <location filename="calarmfilterplugin.cpp" line="36"/>
        <location filename="calarmfilterplugin.cpp" line="131"/>
        <source>告警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="35"/>
        <location filename="calarmfilterplugin.cpp" line="37"/>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="54"/>
        <source>告警过滤</source>
        <translation>Alarm Filter</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="60"/>
        <source>最低优先级</source>
        <translation>Lowest Priority</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="62"/>
        <source>输出内容</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="95"/>
        <source>最低优先级须在0到9之间</source>
        <translation>The lowest priority must be 0 to 9</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="121"/>
        <source>输出内容须是列表中的一项</source>
        <translation>The output must be an item of the list</translation>
    </message>
    <message>
        <location filename="calarmfilterplugin.cpp" line="131"/>
        <source>内容</source>
        <translation>Content</translation>
    </message>
</context>
</TS>
